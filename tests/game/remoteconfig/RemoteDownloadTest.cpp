// The configuration and menu-ad documents and their images from a real HTTP server on
// 127.0.0.1, through the game's first scene: what each kind of bad answer leaves behind.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "Harness.h"
#include "TestServer.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/RemoteSettings.h"
#include "web/SafeFileReplace.h"

namespace {

using namespace std::chrono_literals;

// Runs the download chain of the first scene against a local HTTP server whose answers each test
// chooses. SetUp registers the routes and points RemoteSettings at the server; StartGame then
// loads Splash, which requests the configuration. A configuration that is accepted leads to a
// request for the menu-ad document, and that one to its pictures, so menuAdRequests shows whether
// the chain went on. Tests step the engine until a log line, a request or a changed sprite
// appears, then compare saved files and configuration fields.
const std::string kGoodConfig = R"(<TallowFinch>
  <ShowAds showMenuAd="1" AdsActive="1" showExitPage="1"/>
  <AdsInPages pagetype="1_0_0_1_1_0"/>
  <RateUs RateLevelNum="3 7"/>
  <ShareUs ShareLevelNum="5 9"/>
</TallowFinch>)";
// Has the accepted root but differs from every body the server sends, so comparing the saved file
// shows whether a download replaced it.
const std::string kLastGoodCopy = R"(<TallowFinch><LastGood/></TallowFinch>)";

// A PNG header of a 64x36 image: all the game looks at before it hands the bytes on.
std::string PngBytes() {
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0,    0,   0,   64,  0,    0,    0,    36,   8, 6, 0, 0,  0,   0,   0,   0};
    // The length is passed explicitly because the header contains zero bytes, at which a plain C
    // string would end. The result is 32 + 64 = 96 bytes.
    return std::string(reinterpret_cast<const char*>(header), sizeof header) + std::string(64, '\x01');
}

// Counts log entries, not occurrences: an entry that contains the text twice still adds one.
int Lines(const engine::LogCapture& log, std::string_view text) {
    int lines = 0;
    for (const auto& entry : log.Entries()) lines += entry.message.find(text) != std::string::npos ? 1 : 0;
    return lines;
}

// A file that is missing or cannot be opened reads as an empty string, so a comparison with
// expected content fails without an exception.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct RemoteDownload : ::testing::Test {
    harness::Harness h;
    webtest::TestServer server;
    // Guards the answer settings below, which the server's threads read while a test changes them
    // between cases.
    std::mutex mutex;
    std::string configAnswer = kGoodConfig;  // what the next request for the configuration gets
    int configStatus = 200;
    bool configHangs = false;
    bool configTruncated = false;
    // Atomic because the handler raises it before taking the mutex and the tests read and reset it
    // without the mutex.
    std::atomic<int> menuAdRequests{0};
    std::string menuAdImage = "images/card.png";  // the menu-ad document's picture address
    game::Gameconfigs* config = nullptr;

    void SetUp() override {
        auto& routes = server.routes();
        routes.Get("/Pennywhistle.xml", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // 1500 ms outlasts the 400 ms totalTimeout set in SetUp, so the game gives up first.
            // The mutex is held meanwhile, so the next case cannot change the answer until this
            // one is done.
            if (configHangs) std::this_thread::sleep_for(1500ms);
            if (configTruncated) {
                // The provider runs after the handler has returned and released the mutex, so it
                // reads only the constant kGoodConfig and none of the guarded fields.
                res.set_content_provider(4000, "text/xml", [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                    sink.write(kGoodConfig.data(), 100);
                    return false;  // the connection drops after 100 of 4000 bytes
                });
                return;
            }
            res.status = configStatus;
            res.set_content(configAnswer, "text/xml");
        });
        routes.Get("/commonmenuadxml/megaramp.xml", [this](const httplib::Request&, httplib::Response& res) {
            ++menuAdRequests;
            std::lock_guard lock(mutex);
            // The picture address is pasted in unescaped, so it must not contain quotes or other
            // XML special characters. Exit ads 1 to 3 each name a picture that fails in its own
            // way, the third because no route serves it; exit ad 4 names the same address as the
            // default menu ad.
            res.set_content(R"(<GameCategory>
                <commongame MenuAdImageurl=")" + menuAdImage + R"(" MenuAdImgLink="https://play.google.com/store/apps/details?id=a"/>
                <ExitAd1 ExitAdImageLink1="https://play.google.com/store/apps/details?id=b" ExitAdImageUrl1="images/page.png"/>
                <ExitAd2 ExitAdImageUrl2="images/huge.png" ExitAdImageLink2="https://play.google.com/store/apps/details?id=c"/>
                <ExitAd3 ExitAdImageUrl3="images/missing.png" ExitAdImageLink3="https://play.google.com/store/apps/details?id=d"/>
                <ExitAd4 ExitAdImageUrl4="images/card.png" ExitAdImageLink4="https://play.google.com/store/apps/details?id=e"/>
              </GameCategory>)",
                            "text/xml");
        });
        routes.Get("/images/card.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(PngBytes(), "image/png");
        });
        routes.Get("/images/page.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html><body>Moved</body></html>", "text/html");
        });
        // Starts with the same bytes as the good card, so what sets it apart is its size, just
        // over 3 MiB.
        routes.Get("/images/huge.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(PngBytes() + std::string(3 * 1024 * 1024, '\0'), "image/png");
        });
        server.Listen();
        // Has to be set before StartGame, because loading Splash already starts the configuration
        // request.
        game::RemoteSettings& settings = game::RemoteSettings::Current();
        settings.configHost = server.Url("/");
        settings.documentRequests.connectTimeout = 300ms;
        settings.documentRequests.totalTimeout = 400ms;
    }

    bool StepUntil(const std::function<bool()>& done) { return webtest::StepUntil(h.engine(), done, 10s); }

    std::filesystem::path Saved(const char* name) { return h.dataDir() / name; }

    // The first scene, with the welcome bonus already paid so it moves on to the menu.
    void StartGame() {
        engine::Prefs::SetString("welcomeBonus", "true");
        engine::Prefs::SetString("useragreement", "true");
        h.LoadScene("Splash");
        // Looked up on every call, because a test may load Splash more than once.
        config = game::Gameconfigs::instance.get();
        ASSERT_NE(config, nullptr);
    }
};

TEST_F(RemoteDownload, AGoodDocumentIsSavedReadAndBringsTheMenuAdDocumentAndItsImages) {
    engine::LogCapture log;
    StartGame();
    engine::Image* exitAds[4];
    engine::Handle<engine::Image>* targets[] = {&config->ExitAdImg1, &config->ExitAdImg2, &config->ExitAdImg3,
                                                &config->ExitAdImg4};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& holder = engine::GameObject::Create("ExitAd" + std::to_string(i + 1));
        engine::GameObject::DontDestroyOnLoad(&holder);  // the exit page lives on every page
        exitAds[i] = &holder.AddComponent<engine::Image>();
        // A marker that no saved picture's path equals, so a sprite that still reads "scene" was
        // never replaced.
        exitAds[i]->sprite = "scene";
        *targets[i] = exitAds[i];
    }
    const std::string sceneMenuAd = config->MenuAdImage->sprite;
    // The pictures may finish in any order, so this waits for the one good exit ad and for all
    // three refusals. The exact count at the end then shows that the menu ad was not refused as
    // well.
    ASSERT_TRUE(StepUntil([&] { return exitAds[3]->sprite != "scene" && Lines(log, "was not taken from") >= 3; }));
    EXPECT_EQ(ReadFile(Saved("Pennywhistle.xml")), kGoodConfig);
    EXPECT_EQ(config->showMenuAd, 1);
    EXPECT_EQ(config->adsInPageType, (std::vector<float>{1, 0, 0, 1, 1, 0}));
    EXPECT_EQ(config->ShareData, (std::vector<float>{5, 9}));
    EXPECT_EQ(menuAdRequests, 1);
    EXPECT_TRUE(std::filesystem::exists(Saved("adsetup.xml")));
    // The link is taken even though the picture of the same exit ad is missing.
    EXPECT_EQ(config->ExitAdImgLink3, "https://play.google.com/store/apps/details?id=d");

    // The good picture is drawn from its saved file; each refused one keeps the scene's and
    // says why in one line.
    EXPECT_NE(config->MenuAdImage->sprite, sceneMenuAd);
    EXPECT_EQ(ReadFile(config->MenuAdImage->sprite), PngBytes());
    EXPECT_EQ(exitAds[3]->sprite, config->MenuAdImage->sprite) << "the same picture is saved once";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(exitAds[i]->sprite, "scene") << "exit ad " << i + 1;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "exit ad 1 was not taken from"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a PNG or JPEG image"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "exit ad 2 was not taken from"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "exit ad 3 was not taken from"));
    EXPECT_EQ(Lines(log, "was not taken from"), 3);
}

// Only the bundled folder may name local files: a web host's document that names one (in any
// spelling of the scheme) gets nothing read from this computer.
TEST_F(RemoteDownload, ADocumentFromAWebHostCannotMakeTheGameReadALocalFile) {
    // Begins as a valid picture, so the content gives no reason to refuse it. The added text makes
    // the bytes differ from the server's card, so a copy would be recognised in the scan below.
    const std::string localBytes = PngBytes() + "a picture of this computer's own";
    const std::filesystem::path local = h.dataDir().parent_path() / "rampline-local-picture.png";
    std::ofstream(local, std::ios::binary) << localBytes;
    for (const std::string scheme : {"file://", "FILE://"}) {
        SCOPED_TRACE(scheme);
        {
            // The inner block releases the mutex before StartGame; held any longer, it would block
            // the handlers that have to answer.
            std::lock_guard lock(mutex);
            menuAdImage = scheme + local.string();
        }
        engine::LogCapture log;
        StartGame();
        const std::string sceneMenuAd = config->MenuAdImage->sprite;
        ASSERT_TRUE(StepUntil([&] { return log.Contains(engine::LogLevel::Warning, "the menu ad was not taken from"); }));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "may name only http and https addresses"));
        EXPECT_EQ(config->MenuAdImage->sprite, sceneMenuAd);
        // With an error code, a folder that does not exist gives an empty loop instead of an
        // exception, which is right when no picture was saved.
        std::error_code ec;
        for (const auto& saved : std::filesystem::directory_iterator(Saved("remoteimages"), ec)) {
            EXPECT_NE(ReadFile(saved.path()), localBytes) << "copied into " << saved.path();
        }
    }
    // The file lies beside the data folder, not in it, so the test removes it itself.
    std::filesystem::remove(local);
}

TEST_F(RemoteDownload, ABadAnswerKeepsTheLastGoodCopyAndTheValuesAndFetchesNoMenuAd) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool hangs, truncated;
        bool replacesTheCopy;  // a well-formed document of the right kind is saved, then read
        int showAds;           // after the read (0: the scene's value)
        const char* adsinPages;
    };
    const std::string noAdsInPages = R"(<TallowFinch><ShowAds showMenuAd="1" AdsActive="1" showExitPage="1"/>)"
                                     R"(<RateUs RateLevelNum="3"/></TallowFinch>)";
    // The fields are read in order and reading stops at the first bad one, with no rollback:
    // showAds and the raw text "1__1" are taken, but the number list and RateData keep their old
    // values. In the same way, the document without AdsInPages still sets showAds but never gets
    // as far as its RateUs.
    const std::string doubleSeparator = R"(<TallowFinch><ShowAds showMenuAd="1" AdsActive="1" showExitPage="1"/>)"
                                        R"(<AdsInPages pagetype="1__1"/><RateUs RateLevelNum="3"/>)"
                                        R"(<ShareUs ShareLevelNum="4"/></TallowFinch>)";
    // The 404 and 500 rows carry the good document, so the status alone must refuse them. The
    // wrong root differs from the accepted one only in the case of one letter.
    const Case cases[] = {
        {"404", 404, kGoodConfig, false, false, false, 0, ""},
        {"500", 500, kGoodConfig, false, false, false, 0, ""},
        {"no answer within the time allowed", 200, kGoodConfig, true, false, false, 0, ""},
        {"a body cut off", 200, kGoodConfig, false, true, false, 0, ""},
        {"not XML", 200, "<html><body>Service unavailable", false, false, false, 0, ""},
        {"the ad-order root", 200, "<Tallowfinch><ShowAds showMenuAd=\"1\"/></Tallowfinch>", false, false, false, 0, ""},
        {"an empty answer", 200, "", false, false, false, 0, ""},
        {"no AdsInPages element", 200, noAdsInPages, false, false, true, 1, ""},
        {"two separators in a row", 200, doubleSeparator, false, false, true, 1, "1__1"},
    };
    StartGame();
    // The start-up chain has to get this far first, or its answer could arrive during the first
    // row and overwrite the values set there.
    ASSERT_TRUE(StepUntil([&] { return menuAdRequests == 1; })) << "the start-up download";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard lock(mutex);
            configStatus = c.status;
            configAnswer = c.body;
            configHangs = c.hangs;
            configTruncated = c.truncated;
        }
        ASSERT_EQ(web::ReplaceFileSafely(Saved("Pennywhistle.xml"), kLastGoodCopy), "");
        config->showAds = 0;
        config->adsinPages = "";
        // No document here produces a list of just 7, so finding {7} afterwards proves that the
        // field was not touched.
        config->adsInPageType = {7};
        config->RateData = {7};
        menuAdRequests = 0;
        // A new capture for each row, so the count of one warning does not include earlier rows.
        engine::LogCapture log;
        // Taken after the mutex was acquired above, so waiting for the previous row's slow handler
        // does not count.
        const auto started = std::chrono::steady_clock::now();
        config->StartXMLDownloading();
        ASSERT_TRUE(StepUntil([&] { return log.Contains(engine::LogLevel::Warning, "Configuration document"); }));
        // The limit lies between the 400 ms timeout and the 1500 ms delay of the hanging answer,
        // so a game that waited for that answer would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1200ms) << "nothing waits past the timeout";
        // Gives a menu-ad request that should not have been made time to reach the server before
        // the count is checked.
        h.RunFor(0.5);
        EXPECT_EQ(ReadFile(Saved("Pennywhistle.xml")), c.replacesTheCopy ? c.body : kLastGoodCopy);
        EXPECT_EQ(config->showAds, c.showAds);
        EXPECT_EQ(config->adsinPages, c.adsinPages);
        EXPECT_EQ(config->adsInPageType, std::vector<float>{7}) << "the list is never taken";
        EXPECT_EQ(config->RateData, std::vector<float>{7});
        EXPECT_EQ(menuAdRequests, 0);
        EXPECT_EQ(Lines(log, "Configuration document"), 1) << "one line says why";
    }
}

TEST_F(RemoteDownload, WithNoHostTheGameStillReachesTheMenuOnTime) {
    // SetUp has already put this server's address into the settings, so the game still tries to
    // connect to it.
    server.Stop();  // nothing listens on the host's port any more
    engine::LogCapture log;
    StartGame();
    ASSERT_TRUE(h.RunUntilScene("MenuScene", 1.2)) << "the welcome-bonus step after loadingTime";
    EXPECT_EQ(config->showMenuAd, 0);
    // Checked after the menu has been reached, because the warning may come later than the scene
    // change, which must not wait for the download.
    EXPECT_TRUE(StepUntil([&] { return log.Contains(engine::LogLevel::Warning, "Configuration document not taken"); }));
    EXPECT_FALSE(std::filesystem::exists(Saved("Pennywhistle.xml")));
}

}  // namespace
