/*
 * Runs the HTTPS transport against a real TLS server on the loopback, with the embedded backend
 * answering behind it. Certificate makes the server's identity and writes it to a file, which a
 * test hands to the transport as its authority or leaves out to see the server refused. Requests
 * go out through BackendClient or straight through the transport, and answers arrive while the
 * test polls. The server has a thread of its own, which the fixture starts after binding the port
 * and joins at the end.
 */
#include "platform/backend/https_transport.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <future>
#include <nlohmann/json.hpp>

#include "platform/backend/backend_client.h"
#include "platform/backend/embedded/embedded_backend.h"
#include "platform/simulated_device.h"
#include "platform/temp_folder.h"

namespace vorandel {
namespace {

using namespace std::chrono_literals;

// A self-signed certificate for 127.0.0.1.
struct Certificate {
    // The key and the empty certificate already exist as members here. The signature covers all
    // the other fields, so signing has to come after them.
    Certificate() {
        // Offsets in seconds from now: valid from an hour ago until an hour ahead.
        X509_gmtime_adj(X509_getm_notBefore(x509.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
        // Points into the certificate, which keeps ownership, so it must not be freed here.
        X509_NAME* name = X509_get_subject_name(x509.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // The issuer equals the subject, so the certificate is its own authority and the one file
        // is enough to verify the server.
        X509_set_issuer_name(x509.get(), name);
        X509_set_pubkey(x509.get(), key.get());
        X509_sign(x509.get(), key.get(), EVP_sha256());
        // Closed when the constructor ends, so the file is complete before a transport reads it.
        const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), &BIO_free);
        PEM_write_bio_X509(out.get(), x509.get());
    }

    TempFolder folder;
    std::string file = folder.PathOf("authority.pem");
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> x509{X509_new(), &X509_free};
};

// The embedded backend behind an HTTPS server on the loopback. Two more calls misbehave: "Stall" and "Garble".
class HttpsTransportTest : public testing::Test {
protected:
    // The two special routes are registered before the general pattern, because httplib takes the
    // first route that matches and the pattern would match them as well.
    HttpsTransportTest() {
        server.Post("/Client/Stall", [this](const auto&, auto&) { released.wait(); });
        server.Post("/Client/Garble", [](const auto&, auto& response) {
            response.status = 502;
            response.body = "<html>Bad gateway</html>";
        });
        server.Post("/(Client|Profile)/(\\w+)", [this](const httplib::Request& request, httplib::Response& response) {
            // The kind of path decides which header carries the ticket. The HTTP status is then
            // copied from the code inside the answer, so both agree.
            const char* header = request.matches[1] == "Client" ? "X-Authorization" : "X-EntityToken";
            response.body = backend.Answer({request.matches[2], request.body, request.get_header_value(header)});
            response.status = Json::parse(response.body)["code"];
        });
        // Binding comes before listening because the system picks the port, and the address must
        // be known before a test starts.
        url = "https://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    // The order matters: a stalled handler holds a server thread until it is released, and the
    // listener can't be joined while the server runs.
    ~HttpsTransportTest() override {
        release.set_value();
        server.stop();
        listener.join();
    }

    // The answer's data as JSON, or the error's code.
    static std::string Exchange(BackendClient& client, const std::string& call, const Json& request = Json::object()) {
        // Stays empty until a callback fills it, which is what the loop below waits for. Errors
        // are reported as the number of their BackendErrorCode, such as "2".
        std::string outcome;
        const auto onAnswer = [&](JsonView data) { outcome = data.Dump(); };
        const auto onError = [&](const BackendError& error) { outcome = std::to_string(static_cast<int>(error.code)); };
        IsLoginCall(call) ? client.Login(call, request, onAnswer, onError)
                          : client.Call(call, request, onAnswer, onError);
        // A lost answer gives an empty string after a minute, and so a failed comparison instead
        // of a hanging test.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (outcome.empty() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
            client.Poll();
        }
        return outcome;
    }

    static std::string LogIn(BackendClient& client) {
        client.SetTitleId("test");
        return Exchange(client, "LoginWithAndroidDeviceID", {{"AndroidDeviceId", "phone"}, {"CreateAccount", true}});
    }

    SimulatedDevice device;
    EmbeddedBackend backend{sql::Database::kInMemory, {.startingCoins = 50}, 1, device};
    // Declared before the server, which is built from its certificate and key.
    Certificate certificate;
    httplib::SSLServer server{certificate.x509.get(), certificate.key.get()};
    std::promise<void> release;
    // Made from the promise above, so it has to follow it. Being shared, it lets more than one
    // stalled handler wait.
    std::shared_future<void> released = release.get_future();
    std::string url;
    std::thread listener;
};

// The last call is left unanswered on purpose. Client and transport end with this body, while the
// handler is released later, in the fixture's destructor, so a transport that waited for its
// requests would hang here.
TEST_F(HttpsTransportTest, CarriesASessionItsAnswersAndItsErrors) {
    HttpsTransport transport(url, {.authoritiesFile = certificate.file});
    BackendClient client(transport);
    LogIn(client);
    ASSERT_TRUE(client.IsLoggedIn());

    const Json answer =
        Json::parse(Exchange(client, "AddUserVirtualCurrency", {{"Amount", 7}, {"VirtualCurrency", "GO"}}));
    // 50 starting coins + 7.
    EXPECT_EQ(answer["Balance"], 57);
    EXPECT_EQ(Exchange(client, "SetProfileLanguage", {{"Language", "pt"}}), R"({"OperationResult":"Updated"})");
    EXPECT_EQ(Exchange(client, "LinkAndroidDeviceID", {{"AndroidDeviceId", "phone"}}), "1119");
    EXPECT_EQ(Exchange(client, "Garble"), "3");

    // Ending the game doesn't wait for a request that is under way.
    client.Call("Stall", Json::object());
}

// The transport isn't given the certificate as an authority, so the self-signed server fails
// verification and the login ends in an error.
TEST_F(HttpsTransportTest, RefusesAServerThatItCannotVerify) {
    HttpsTransport transport(url);
    BackendClient client(transport);
    EXPECT_EQ(LogIn(client), "2");
}

// Bypasses BackendClient to see the raw envelope: a timeout is handed over as JSON in the same way
// as a server's answer, through Poll.
TEST_F(HttpsTransportTest, GivesUpOnASilentServer) {
    HttpsTransport transport(url, {.timeout = 200ms, .authoritiesFile = certificate.file});
    std::string envelope;
    transport.Send({"Stall", "{}"}, [&](const std::string& answer) { envelope = answer; });
    for (; envelope.empty(); std::this_thread::sleep_for(1ms)) transport.Poll();
    EXPECT_EQ(Json::parse(envelope)["errorMessage"], "Timeout was reached");
}

// The title becomes the first label of the host name. A title ending in a slash would close the
// host early and push the service's domain into the path, so it is refused with an exception.
TEST(HttpsTransportUrl, TheTitleCannotChangeTheHost) {
    EXPECT_EQ(HttpsTransport::ServiceUrl("1A2B3"), "https://1A2B3.playfabapi.com");
    EXPECT_THROW(HttpsTransport::ServiceUrl("example.com/"), std::invalid_argument);
}

}  // namespace
}  // namespace vorandel
