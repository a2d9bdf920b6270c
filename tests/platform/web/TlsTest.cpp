/*
 * Checks that an https request fails when the server's certificate is signed only by itself. The
 * test makes a key and certificate in memory, serves a valid answer with them, and expects a
 * transfer error that mentions the certificate and no body at all.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "TestServer.h"
#include "web/WebRequest.h"

namespace {

// A certificate for 127.0.0.1 that no authority signed, made afresh for the test.
struct SelfSigned {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();

    SelfSigned() {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        // Offsets are in seconds from now, so the certificate is valid for an hour and its dates
        // give no cause for refusal.
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        // Signing comes last because the signature covers the fields set above; a later change
        // would make it invalid.
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

TEST(TlsTest, AServerWhoseCertificateCannotBeVerifiedIsRefused) {
    engine::Engine engine{engine::EngineConfig::Ephemeral()};
    SelfSigned identity;
    webtest::TestServer server(std::make_unique<httplib::SSLServer>(identity.cert, identity.key), "https");
    server.routes().Get("/config.xml", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<TallowFinch/>", "text/xml");
    });
    server.Listen();
    web::WebRequest request = web::Get(server.Url("/config.xml"));
    ASSERT_TRUE(webtest::StepUntil(engine, [&] { return request.done(); }));
    EXPECT_EQ(request.result().failure, web::Failure::Transfer);
    EXPECT_TRUE(request.result().body.empty());
    EXPECT_NE(request.result().error.find("certificate"), std::string::npos) << request.result().error;
}

}  // namespace
