/*
 * Checks that a saved file is replaced only by content that passes a check, first by calling the
 * replacement directly and then through a download. Each test starts with a directory of its own
 * holding one good document, and compares that file's text after each attempt. Counting the
 * directory's entries shows whether a temporary file stayed behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "TestServer.h"
#include "web/SafeFileReplace.h"
#include "web/WebRequest.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Checks only that the text starts as a configuration document; the real game checks with the
// XML reader.
std::string LooksLikeConfig(std::string_view text) {
    // An empty answer accepts the text; anything else is the reason for refusing it, which the
    // tests look for in the reported problem.
    return text.starts_with("<TallowFinch") ? "" : "not a configuration document";
}

struct SafeReplaceTest : ::testing::Test {
    // The process id keeps test runs at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("rampline-replace-" + std::to_string(::getpid()));
    fs::path target = dir / "Pennywhistle.xml";

    void SetUp() override {
        fs::create_directories(dir);
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a test reads it.
        std::ofstream(target) << "<TallowFinch good=\"1\"/>";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::size_t FilesInDir() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {})); }
};

TEST_F(SafeReplaceTest, AcceptedContentReplacesTheFileAndRefusedContentLeavesIt) {
    EXPECT_EQ(web::ReplaceFileSafely(target, "<TallowFinch good=\"2\"/>", LooksLikeConfig), "");
    EXPECT_EQ(Read(target), "<TallowFinch good=\"2\"/>");

    const std::string problem = web::ReplaceFileSafely(target, "<html>502 Bad Gateway</html>", LooksLikeConfig);
    EXPECT_NE(problem.find("not a configuration document"), std::string::npos) << problem;
    EXPECT_EQ(Read(target), "<TallowFinch good=\"2\"/>");
    EXPECT_EQ(FilesInDir(), 1u);  // no temporary file left behind
}

TEST_F(SafeReplaceTest, AnUnwritableDirectoryReportsTheProblemAndCreatesNothing) {
    // The parent directory does not exist. The problem must name it, and the attempt must not
    // create it as a side effect.
    const fs::path nowhere = dir / "missing" / "adorder.xml";
    const std::string problem = web::ReplaceFileSafely(nowhere, "<Tallowfinch/>");
    EXPECT_NE(problem.find((dir / "missing").string()), std::string::npos) << problem;
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST_F(SafeReplaceTest, ADownloadReplacesTheSavedCopyOnlyWhenItChecksOut) {
    engine::Engine engine{engine::EngineConfig::Ephemeral()};
    webtest::TestServer server;
    server.routes().Get("/good.xml", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<TallowFinch good=\"3\"/>", "text/xml");
    });
    server.routes().Get("/portal.html", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>sign in to the wifi</html>", "text/html");
    });
    server.routes().Get("/gone.xml", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("<TallowFinch/>", "text/xml");
    });
    server.Listen();
    struct Case {
        std::string path;
        web::Failure failure;
        std::string savedAfter;
    };
    // The order matters, as the cases share one target: the two failures come first and must leave
    // good="1" in place, then the last one writes good="3". The 404 carries a body that would pass
    // the check, so only its status can keep it out.
    for (const Case& c : {Case{"/portal.html", web::Failure::Save, "<TallowFinch good=\"1\"/>"},
                          Case{"/gone.xml", web::Failure::HttpStatus, "<TallowFinch good=\"1\"/>"},
                          Case{"/good.xml", web::Failure::None, "<TallowFinch good=\"3\"/>"}}) {
        web::WebRequest request = web::DownloadToFile(server.Url(c.path), target, LooksLikeConfig);
        ASSERT_TRUE(webtest::StepUntil(engine, [&] { return request.done(); }));
        EXPECT_EQ(request.result().failure, c.failure) << c.path << ": " << request.result().error;
        EXPECT_EQ(Read(target), c.savedAfter) << c.path;
    }
    EXPECT_EQ(FilesInDir(), 1u);
}

}  // namespace
