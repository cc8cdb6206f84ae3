// Content is checked once, at load, before anything can be written: a value that would fail later
// (in a new game's house, in character creation) fails here, naming file and entry.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "General/ContentPaths.h"
#include "General/GameContent.h"

namespace {

namespace fs = std::filesystem;
namespace G = Korvani::General;

// A copy of the whole content folder, removed at the end.
class ContentCopy {
  public:
    ContentCopy() {
        dir_ = fs::temp_directory_path() / ("korvani-content-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(std::random_device{}()));
        // The whole tree is needed, not just the JSON files: loading also checks houses against
        // content/house and models against content/characters.
        fs::copy(G::ContentDir(), dir_, fs::copy_options::recursive);
    }
    ~ContentCopy() {
        std::error_code ec;
        // The error_code form reports failure without throwing. An exception leaving a destructor
        // would end the test program; this way a folder that cannot be removed is simply left
        // behind.
        fs::remove_all(dir_, ec);
    }
    // Replaces the one occurrence of `from` in `file`.
    void Replace(const std::string& file, const std::string& from, const std::string& to) const {
        std::ifstream in(dir_ / file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        // A second match would leave it open which entry was edited, and the expected message
        // names one particular entry.
        ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from << " is not unique";
        text.replace(at, from.size(), to);
        std::ofstream(dir_ / file) << text;
    }
    std::string Str() const { return dir_.string(); }

  private:
    fs::path dir_;
};

TEST(GameContent, AValueThatWouldFailLaterFailsAtLoadNamingFileAndEntry) {
    struct Case {
        const char* what;
        const char* file;
        const char* from;
        const char* to;
        const char* expected;  // in the problem
    };
    // Fields are separated by semicolons and counted from 0. In npcHouse3 the floor pieces fill
    // fields 1 to 16; dropping one zero moves the furniture entry 91_ from field 17 to 16, where
    // it is read as a floor material. In the starting house five pieces fill fields 1 to 5, so its
    // first article is field 6.
    const Case cases[] = {
        {"starting house furniture", "houses.json", "\"playerInitialHouse\": \"1;13;0;0;1;0;80_",
         "\"playerInitialHouse\": \"1;13;0;0;1;0;93_",
         "content/houses.json: playerInitialHouse: does not build in content/house: field 6 "
         "(article 1) id: no furniture article has id 93"},
        {"starting house fridge", "houses.json", "62_0,-9_90_empty", "62_0,-9_90_4!999",
         "playerInitialHouse: does not build in content/house: article 8 details: no food "
         "article has id 999"},
        {"floor material", "houses.json", "\"npcHouse2\": \"2;13;", "\"npcHouse2\": \"2;99;",
         "npcHouse2: does not build in content/house: field 1 (floor material of piece 1): no "
         "floor material has id 99"},
        {"floor pieces", "houses.json", "\"npcHouse3\": \"3;13;0;0;1;0;0;2;0;3;1;0;0;5;0;0;0;91_",
         "\"npcHouse3\": \"3;13;0;0;1;0;0;2;0;3;1;0;0;5;0;0;91_",
         "npcHouse3: does not build in content/house: field 16 (floor material of piece 16)"},
        {"a template the kit lacks", "catalogue.json", "\"male_0\"", "\"male_9\"",
         "content/catalogue.json: malesTemplates[0]: \"male_9\" is not a model of "
         "content/characters"},
        {"a townsperson's model", "catalogue.json", "\"npc_07\"", "\"npc_77\"",
         "\"npc_77\" is not a model of content/characters"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to every failure in this round, including one raised inside
        // Replace.
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so exactly one value is wrong at a time.
        ContentCopy copy;
        copy.Replace(c.file, c.from, c.to);
        // Load reports bad content through Ok() and problem instead of throwing. The house must
        // stay null even when the fault is in catalogue.json, so a partly checked result is never
        // handed out.
        const auto content = G::GameContent::Load(copy.Str());
        EXPECT_FALSE(content->Ok());
        EXPECT_NE(content->problem.find(c.expected), std::string::npos) << content->problem;
        EXPECT_EQ(content->house, nullptr);
    }
}

}  // namespace
