#include "service/TessenServicesClient.h"
#include "tests/desktop/Desktop.h"
#include "tests/support/FaultServer.h"
#include "toolkit/MessageDialog.h"
#include "toolkit/TransferMessages.h"
#include "toolkit/http/TransferPool.h"
#include "toolkit/qt/QtEventLoop.h"

using namespace std::string_literals;
using namespace testing;
using namespace test_servers;

namespace {

using enum Answer::Then;
const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
const std::string ten = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n";

std::string BodyOf(const std::string& request) { return request.substr(request.find("\r\n\r\n") + 4); }

toolkit::HTTPRequest Request(const std::string& url, std::string body = "{}", const std::string& method = "POST") {
  return {method, url, {}, std::move(body), toolkit::CertificateCheck::Skipped};
}

/// One request on the real platform, and notes of its events.
class Exchange final : public toolkit::HTTPTransferEvents {
 public:
  explicit Exchange(toolkit::HTTPRequest request) {
    Transfer = toolkit::Platform::Current().StartTransfer(std::move(request), *this);
  }
  std::unique_ptr<toolkit::HTTPTransfer> Transfer;
  /// "sent", "headers", "received", and at the end "page STATUS LENGTH BODY", with the announced length or "?",
  /// or "error MESSAGE".
  std::vector<std::string> Notes;
  std::function<void(const std::string& note)> OnNote = [](const std::string&) {};
  [[nodiscard]] bool IsOver() const {
    return !Notes.empty() && (Notes.back().starts_with("page") || Notes.back().starts_with("error"));
  }

 private:
  void HeadersReceived(int status, toolkit::HTTPHeaders, std::optional<std::uint64_t> length) override {
    page_ = "page " + std::to_string(status) + " " + (length ? std::to_string(*length) : "?") + " ";
    Note("headers");
  }
  void BodyReceived(std::string_view bytes) override { page_ += bytes, Note("received"); }
  void BodySent(std::uint64_t, std::uint64_t) override { Note("sent"); }
  void Finished() override { Note(page_); }
  void Failed(const toolkit::TransferFailure& failure) override { Note("error " + DescribeFailure(failure)); }
  void Note(const std::string& note) {
    Notes.push_back(note);
    OnNote(note);
  }
  std::string page_;
};

struct Transport : Desktop {
  /// The last note of one request. Fails if further ones follow.
  static std::string Outcome(toolkit::HTTPRequest request) {
    Exchange exchange(std::move(request));
    if (!Until([&] { return exchange.IsOver(); })) return "nothing";
    const auto count = exchange.Notes.size();
    QTest::qWait(20);
    return exchange.Notes.size() == count ? exchange.Notes.back() : "more after the end: " + exchange.Notes.back();
  }
  /// Calls `drop` at the first note that begins with `when`, at once if that is empty. No note may follow.
  static void At(const std::string& when, Exchange& exchange, const std::function<void()>& drop) {
    exchange.OnNote = [&exchange, when, drop](const std::string& note) {
      EXPECT_TRUE(exchange.Transfer) << note;
      if (note.starts_with(when)) drop();
    };
    if (when.empty()) drop();
    EXPECT_TRUE(Until([&] { return !exchange.Transfer; }));
  }
};

TEST_F(Transport, SendsExactlyThisOnOneConnection) {
  const FaultServer server({{{Reply(200, R"({"a":1})", "Set-Cookie: session=1; Path=/\r\n")}}});
  for (const std::string name : {"first", "second"}) {
    TessenServicesClient client;
    bool isDone = false;
    client.ButtonPressed = [&] { isDone = true; };
    client.Operator_Lookup("username", name);
    client.PressButton(server.URL() + "/Api/v1/system", "InfoRmation");
    ASSERT_TRUE(Until([&] { return isDone; })) << name;
    const std::string body = R"({"username":")" + name + "\"}";
    const std::string port = std::to_string(server.Port());
    EXPECT_EQ(server.Requests().back(),
              "POST /Api/v1/system/information HTTP/1.1\r\nHost: 127.0.0.1:" + port +
                  "\r\nContent-Type: application/json\r\nUser-Agent: Corvane\r\n" +
                  "Accept-Encoding: identity\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
  }
  EXPECT_THAT(server.Requests(), SizeIs(2));
  EXPECT_EQ(server.Connections(), 1U);
}

TEST_F(Transport, EveryWholeReplyArrivesAsItIs) {
  const std::string large(2'000'000, 'x');
  const std::tuple<const char*, const char*, Answer, std::string> rows[] = {
      {"POST", "redirect", {{Reply(302, "away", "Location: /other\r\n")}}, "302 4 away"},
      {"POST", "asked again", {{Reply(408, "late", "Connection: close\r\n")}, Close}, "408 4 late"},
      {"POST", "slow", {{"H", "TTP/1.1 20", "0 OK\r", "\nContent-Le", "ngth: 2\r\n\r", "\ns", "o"}}, "200 2 so"},
      {"POST", "chunks", {{chunked, "3\r\nabc\r\n", "2\r\nde\r\n0\r\n\r\n"}}, "200 ? abcde"},
      {"POST", "large", {{Reply(200, large)}}, "200 2000000 " + large},
      {"HEAD", "a length alone", {{ten}}, "200 ? "},
      {"GET", "a length for nothing", {{"HTTP/1.1 204 None\r\nContent-Length: 10\r\n\r\n"}}, "204 ? "},
  };
  for (const auto& [method, what, answer, expected] : rows) {
    SCOPED_TRACE(what);
    const FaultServer server({answer});
    const std::string body = method == "POST"s ? large : "";
    const std::string outcome = Outcome(Request(server.URL() + "/path", body, method));
    EXPECT_TRUE(outcome == "page " + expected) << outcome.substr(0, 200);  // may be too long to print
    ASSERT_THAT(server.Requests(), SizeIs(1));
    EXPECT_TRUE(BodyOf(server.Requests()[0]) == body);
  }
}

TEST_F(Transport, ABrokenServerIsAskedOnceAndTold) {
  const std::string closed = "error The connection to the server “127.0.0.1” was closed before its reply was complete.";
  const std::string notHTTP = "error The server “127.0.0.1” answered on port";
  const std::string head = "HTTP/1.1 200 OK\r\n";
  const std::tuple<const char*, Answer, std::string> faults[] = {
      {"closed after the request", {{}, Close}, closed},
      {"shorter than announced", {{ten, "abc"}, Close}, closed},
      {"between two chunks", {{chunked + "3\r\nabc\r\n"}, Close}, closed},
      {"another protocol", {{"SSH-2.0-Server\r\n"}}, notHTTP},
      {"endless head", {{head + QByteArray("a:\r\n").repeated(500'000).toStdString()}}, notHTTP},
  };
  const Answer good{{Reply(200, "{}")}};
  for (const auto& [what, fault, expected] : faults) {
    for (const std::string kind : {"POST", "POST when kept", "GET", "GET when kept"}) {
      SCOPED_TRACE(what + (" " + kind));
      const bool isKept = kind.ends_with("kept");
      const std::string body = kind.starts_with("POST") ? "restart" : "";
      const FaultServer server(isKept ? std::vector{good, fault, good} : std::vector{fault, good});
      EXPECT_TRUE(!isKept || Outcome(Request(server.URL())) == "page 200 2 {}");
      EXPECT_THAT(Outcome(Request(server.URL(), body, body.empty() ? "GET" : "POST")), StartsWith(expected));
      QTest::qWait(60);
      EXPECT_THAT(server.Requests(), SizeIs(isKept ? 2 : 1));
      EXPECT_EQ(BodyOf(server.Requests().back()), body);
      EXPECT_EQ(server.Connections(), 1U);
    }
  }
}

TEST_F(Transport, WhoCannotBeReachedIsNamed) {
  const FaultServer noTLS({{{Reply(400, "talk HTTPS")}}}, Wire::Plain);
  const FaultServer closing({}, Wire::TLS, Greeting::Close);
  const std::string notValid = "error The address of the server is not a valid one.";
  const std::pair<std::string, std::string> rows[] = {
      {"https" + noTLS.URL().substr(4), "error No secure connection (TLS) could be made to the server “127.0.0.1”"},
      {closing.URL(), "error The connection to the server “127.0.0.1” was closed"},
      {"https://127.0.0.1:" + std::to_string(UnusedPort()), "error The server “127.0.0.1” refused the connection on"},
      {"https://no-such-host.invalid:1701/a", "error There is no server with the name “no-such-host.invalid”"},
      {"https://a b:1701/", notValid},
      {"file:///etc/hostname", notValid},
  };
  for (const auto& [url, expected] : rows) EXPECT_THAT(Outcome(Request(url)), StartsWith(expected)) << url;
}

TEST_F(Transport, NothingIsToldOfWhatNobodyHolds) {
  for (const bool aborts : {false, true}) {
    for (const std::string when : {"", "sent", "headers", "received", aborts ? "error" : "page"}) {
      SCOPED_TRACE(when + (aborts ? ", aborted" : ""));
      const FaultServer server({{{ten, "01234", aborts ? "" : "56789"}, aborts ? Close : Keep}});
      Exchange exchange(Request(server.URL()));
      At(when, exchange, [&] { aborts ? exchange.Transfer->Abort() : void(), exchange.Transfer.reset(); });
      EXPECT_TRUE(Until([&] { return aborts ? !server.IsConnected() : server.Answered() == 1; }));
      EXPECT_THAT(server.Requests(), SizeIs(AnyOf(1, aborts && when.empty() ? 0 : 1)));
    }
  }
}

TEST_F(Transport, AnEndlessReplyForNobodyIsNotRead) {
  const std::string megabytes = QString("x").repeated(50'000'000).toStdString();
  const FaultServer server({{{Reply(200, megabytes)}}}, Wire::Plain);
  Exchange(Request(server.URL())).Transfer.reset();
  EXPECT_TRUE(Until([&] { return server.Requests().size() == 1 && server.Unsent() == 0 && !server.IsConnected(); }));
}

TEST_F(Transport, TheEndWaitsTwoSecondsForRequests) {
  for (const auto wire : {Wire::Plain, Wire::TLS}) {
    // No event loop runs meanwhile: the system accepts the plain request, but the TLS handshake does not take place.
    const FaultServer server({{{Reply(200, "{}")}}}, wire);
    toolkit::qt::QtEventLoop loop;
    auto pool = std::make_unique<toolkit::http::TransferPool>(loop);
    Exchange nobody(Request("no address"));
    pool->Start(Request(server.URL(), std::string(100'000, 'x')), nobody);
    QElapsedTimer time;
    time.start();
    pool.reset();
    EXPECT_THAT(time.elapsed(), wire == Wire::Plain ? Matcher<qint64>(Lt(1000)) : AllOf(Ge(1900), Lt(3000)));
    QTest::qWait(100);
    EXPECT_THAT(server.Requests(), SizeIs(wire == Wire::Plain ? 1 : 0));
  }
}

TEST_F(Transport, OnlyConnectingHasALimitBoxesStop) {
  const FaultServer mute({}, Wire::TLS, Greeting::Silence);
  const FaultServer slow({Answer()});
  toolkit::HTTPRequest request = Request(mute.URL());
  request.ConnectTimeout = std::chrono::milliseconds(700);
  const Exchange connecting(request);
  request.URL = slow.URL();
  const Exchange waiting(request);
  const BoxReader reader([](QDialog& box) { QTest::qWait(1000), box.accept(); });
  toolkit::MsgBox("stands");
  QTest::qWait(150);
  EXPECT_FALSE(connecting.IsOver());
  QTest::qWait(900);
  EXPECT_THAT(connecting.Notes, ElementsAre(HasSubstr("“127.0.0.1” did not answer on port")));
  EXPECT_THAT(waiting.Notes, Each("sent"));
  EXPECT_THAT(slow.Requests(), SizeIs(1));
}

TEST_F(Transport, AProxyServesForOtherMachines) {
  const FaultServer proxy({{{Reply(200, "by proxy")}}}, Wire::Plain);
  const FaultServer server({{{Reply(200, "direct")}}}, Wire::Plain);
  const std::string unused = "http://127.0.0.1:" + std::to_string(UnusedPort());
  const std::string working = "http://me:p%40@" + proxy.URL().substr(7);
  qputenv("http_proxy", working.c_str());
  qputenv("https_proxy", unused.c_str());
  for (const auto& [url, expected] :
       {std::pair(server.URL(), "page 200 6 direct"),
        {"http://user:secret@srv.invalid:8080/a", "page 200 8 by proxy"},
        {"https://srv.invalid:1701/", "error The proxy on the way to the server “srv.invalid” could not be used"}})
    EXPECT_THAT(Outcome(Request(url, "", "GET")), StartsWith(expected)) << url;
  qunsetenv("http_proxy");
  qunsetenv("https_proxy");
  EXPECT_THAT(proxy.Requests(),
              ElementsAre(AllOf(HasSubstr("Proxy-Authorization: Basic bWU6cEA=\r\n"),
                                HasSubstr("\r\nHost: srv.invalid:8080\r\n"), Not(HasSubstr("secret")))));
}

}  // namespace
