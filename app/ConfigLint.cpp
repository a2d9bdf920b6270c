/*
 * Reports what the game would take from a remote document, without running the game. LintConfig
 * reads the file under the game's size limit, parses it to learn its root element, and picks the
 * kind of document that has that root. Each reader of that kind then goes over the same text with
 * the game's own reading function, and Print writes the values taken, where the read stopped and
 * what follows from it. Because the real readers are called, the report follows their behaviour;
 * the sentences about consequences are written here by hand and must be kept in step with the
 * game.
 */
#include "ConfigLint.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdOrderDocument.h"
#include "remoteconfig/ConfigDocument.h"
#include "remoteconfig/DocumentRead.h"
#include "remoteconfig/MenuAdDocument.h"
#include "remoteconfig/MoreGamesDocument.h"
#include "remoteconfig/RemoteSettings.h"
#include "xml/XmlDocument.h"

namespace app {
namespace {

// One reader of a document: who reads it, what it takes, and what follows from the read.
struct Reader {
    std::string reader;
    // Takes the raw text, not a parsed document, so that readers with different needs share one
    // signature and each starts afresh.
    std::function<game::DocumentRead(const std::string& text)> read;
    // Turns the result of the read into the closing sentence of the report.
    std::function<std::string(const game::DocumentRead&)> outcome;
};

// One root element can have several readers, which are run in the order listed.
struct DocumentKind {
    std::string root;
    std::string name;
    std::vector<Reader> readers;
};

// `after` pairs a count with the image whose download starts once the read has got that far. With
// the pairs 3, 5 and 7, a count of 6 lists the first two images. An early stop therefore still
// reports the downloads already started.
std::string Downloads(const game::DocumentRead& read, const std::vector<std::pair<int, std::string>>& after) {
    std::string started;
    for (const auto& [count, image] : after) {
        if (read.count() >= count) started += (started.empty() ? "" : ", ") + image;
    }
    return "images downloaded: " + (started.empty() ? std::string("none") : started);
}

// The documents the game reads, by their root element.
std::vector<DocumentKind> Kinds() {
    return {
        {game::kConfigRoot,
         "configuration document",
         {{"Gameconfigs",
           [](const std::string& text) {
               // The filled fields are dropped when the lambda returns; the report is made from
               // the DocumentRead alone.
               game::ConfigDocumentFields fields;
               return game::ReadConfigDocument(xml::XmlDocument::Parse(text), fields);
           },
           [](const game::DocumentRead& read) {
               return read.complete() ? std::string("then the menu-ad document is fetched")
                                      : std::string("the menu-ad document is not fetched");
           }},
          {"OrchidMoreGames",
           [](const std::string& text) {
               game::MoreGamesDocumentFields fields;
               return game::ReadMoreGamesDocument(xml::XmlDocument::Parse(text), fields);
           },
           [](const game::DocumentRead& read) {
               // The numbers are read counts, not positions in this list, and have to match the
               // points at which the game's reader starts each download.
               return Downloads(read, {{3, "level-complete ad"}, {5, "more games 1"}, {7, "more games 2"},
                                       {9, "more games 3"}, {11, "more games 4"}, {15, "the four small icons"}});
           }}}},
        {game::kMenuAdRoot,
         "menu-ad document",
         {{"Gameconfigs",
           [](const std::string& text) {
               game::MenuAdDocumentFields fields;
               return game::ReadMenuAdDocument(xml::XmlDocument::Parse(text), fields);
           },
           [](const game::DocumentRead& read) {
               return Downloads(read, {{2, "menu ad"}, {4, "exit ad 1"}, {6, "exit ad 2"}, {8, "exit ad 3"},
                                       {10, "exit ad 4"}});
           }}}},
        {game::kAdOrderRoot,
         "ad-order document",
         {{"AdsController",
           [](const std::string& text) {
               game::AdOrder order;
               // This reader is handed the text itself, where the others are given a parsed
               // XmlDocument.
               return game::ReadAdOrder(text, order);
           },
           [](const game::DocumentRead& read) {
               return read.complete() ? std::string("then the rewarded and interstitial networks are requested")
                                      : std::string("no network is requested; the rest keeps the scene's values");
           }}}},
    };
}

void Print(const Reader& reader, const game::DocumentRead& read, std::ostream& out) {
    out << reader.reader << " takes:\n";
    if (read.taken.empty()) out << "  nothing\n";
    for (const game::TakenValue& value : read.taken) {
        out << "  " << value.field << " = " << value.value << "    (" << value.source << ")\n";
    }
    // What was taken before the problem has already been printed above, since a read that stops
    // early still leaves those values in place.
    if (read.problem) {
        out << "  the read stops at " << read.problem->Describe() << "\n";
        if (!read.notRead.empty()) {
            out << "  not read, so left as they were:";
            for (const std::string& source : read.notRead) out << "\n    " << source;
            out << "\n";
        }
    } else {
        out << "  every value read\n";
    }
    out << "  " << reader.outcome(read) << "\n";
}

// The file's text, read as the game takes a download: a regular file of at most the documents'
// size limit. Returns why not, or "".
std::string ReadDocument(const std::filesystem::path& file, std::string& text) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) return "cannot be read: there is no such file";
    // Tested before opening, because a directory can be opened as a stream on Linux and fails only
    // when read, and opening a pipe could wait for a writer.
    if (!fs::is_regular_file(status)) {
        return std::string("cannot be read: it is ") + (fs::is_directory(status) ? "a directory" : "not a regular file");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot be read";
    const std::size_t limit = game::RemoteSettings::Current().documentRequests.maxBytes;
    // One byte more than the limit is asked for, so an oversized file shows itself without being
    // read whole. With a limit of 100, a file of exactly 100 bytes gives 100 and passes, while one
    // of 5000 gives 101 and is refused.
    text.resize(limit + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // A file shorter than the buffer sets the end and fail bits in the normal course, so only
    // bad() marks a real read error here.
    if (in.bad()) return "cannot be read";
    if (text.size() > limit) {
        return "larger than the " + std::to_string(limit) +
               " bytes the game takes from its host; the game keeps its saved copy";
    }
    return {};
}

}  // namespace

// Returns 0 only when the root is known and every reader of it got to the end; an unreadable file,
// broken XML, an unknown root or an early stop gives 1.
int LintConfig(const std::filesystem::path& file, std::ostream& out) {
    std::string text;
    if (std::string problem = ReadDocument(file, text); !problem.empty()) {
        out << file.string() << ": " << problem << "\n";
        return 1;
    }
    // Parsed here for its validity and root name; the readers below are given the text, not this
    // document.
    const xml::XmlDocument document = xml::XmlDocument::Parse(text);
    if (!document.ok()) {
        out << file.string() << ": not an XML document: " << document.error() << "\n"
            << "The game keeps its saved copy and reads nothing from this one.\n";
        return 1;
    }
    const std::vector<DocumentKind> kinds = Kinds();
    for (const DocumentKind& kind : kinds) {
        if (document.rootName() != kind.root) continue;
        out << file.string() << ": " << kind.name << " (root " << kind.root << ")\n";
        bool complete = true;
        for (const Reader& reader : kind.readers) {
            const game::DocumentRead read = reader.read(text);
            Print(reader, read, out);
            // `complete` is updated after the read, so a reader that stops early does not keep the
            // next one from running and being reported.
            complete = complete && read.complete();
        }
        return complete ? 0 : 1;
    }
    out << file.string() << ": the root element is " << document.rootName() << ", which the game does not read; it reads";
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Sets the separators so that three kinds read "A, B or C".
        out << (i == 0 ? " " : i + 1 == kinds.size() ? " or " : ", ") << kinds[i].root << " (" << kinds[i].name << ")";
    }
    out << "\n";
    return 1;
}

}  // namespace app
