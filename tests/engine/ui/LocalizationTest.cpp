/*
 * Exercises term lookup, placeholder formatting and language switching, from the static
 * Localization class through to a Text component bound to a term. Tables come either from Init,
 * for the shipped languages, or from SetTable, for small ones made up in the test. Language,
 * tables and listeners outlive a single test, so the fixture resets before and after each one, and
 * tests undo the listeners and settings they add.
 */
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override { Localization::Reset(); }
    void TearDown() override { Localization::Reset(); }
};
}  // namespace

TEST_F(LocalizationTest, ShippedTablesHaveTheSameTerms) {
    Localization::Init();
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    auto langs = Localization::AvailableLanguages();
    for (const char* code : {"en", "es", "pt", "ru"})
        EXPECT_NE(std::find(langs.begin(), langs.end(), code), langs.end()) << code;
    EXPECT_EQ(Localization::Get("Dialogs/Exit/ExitAppText"), "Do you want to exit the game?");
    ASSERT_TRUE(Localization::SetLanguage("ru"));
    EXPECT_EQ(Localization::Get("Demo/Clicks", {"3"}), "Нажатий: 3");
    EXPECT_FALSE(Localization::IsRightToLeft());
}

TEST_F(LocalizationTest, MissingTermShowsTheTermAndIsLoggedOnce) {
    Localization::SetTable("en", {{"A", "a"}});
    // The log is shared, so the sequence number taken here keeps earlier lines out of the count
    // below.
    uint64_t from = Log::Memory().NextSeq();
    EXPECT_EQ(Localization::Get("No/Such/Term"), "No/Such/Term");
    EXPECT_EQ(Localization::Get("No/Such/Term"), "No/Such/Term");
    size_t n = 0;
    for (auto& l : Log::Memory().Lines())
        if (l.seq >= from && l.text.find("Missing term \"No/Such/Term\"") != std::string::npos) ++n;
    EXPECT_EQ(n, 1u);
}

TEST_F(LocalizationTest, FormatTable) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    };
    // Placeholders with no matching argument or no closing brace stay as written, and doubled
    // braces become literal ones, so "{{0}}" gives "{0}" and not "x".
    const Case cases[] = {
        {"{0} of {1}", {"3", "7"}, "3 of 7"},  {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"missing {2}", {"a"}, "missing {2}"}, {"braces {{0}}", {"x"}, "braces {0}"},
        {"unclosed {0", {"x"}, "unclosed {0"}, {"no args {0}", {}, "no args {0}"},
    };
    for (const auto& c : cases) EXPECT_EQ(Localization::Format(c.pattern, c.args), c.expected) << c.pattern;
}

TEST_F(LocalizationTest, LanguageChangesReachBoundTextsAndRejectBadCodes) {
    App app;
    auto* rt = ui::RectTransform::Create("t", static_cast<Node*>(nullptr));
    auto* t = rt->node()->AddComponent<ui::Text>();
    Localization::SetTable("en", {{"Hello", "Hello {0}"}});
    t->SetTerm("Hello", {"Ann"});
    EXPECT_EQ(t->text(), "Hello Ann");
    int changes = 0;
    auto id = Localization::onLanguageChanged.Add([&] { ++changes; });
    // A copy, put back at the end of the test.
    auto settings = Localization::settings();
    auto rtl = settings;
    rtl.rightToLeftLanguages = {"xx"};
    // The right-to-left list goes in before the table, because SetTable also makes "xx" the
    // current language and raises the one change counted below.
    Localization::SetSettings(rtl);
    Localization::SetTable("xx", {{"Hello", "Shalom {0}"}});
    EXPECT_EQ(changes, 1);
    // The text kept its term and arguments, so it is rewritten with no second SetTerm.
    EXPECT_EQ(t->text(), "Shalom Ann");
    EXPECT_TRUE(Localization::IsRightToLeft());
    EXPECT_TRUE(t->rightToLeft());
    // A code is a file name: nothing that could leave the folder.
    EXPECT_FALSE(Localization::SetLanguage("../config/UiConfig"));
    EXPECT_FALSE(Localization::SetLanguage("zz"));
    EXPECT_EQ(Localization::CurrentLanguage(), "xx");
    // The listener holds a reference to the local counter and must not outlive it.
    Localization::onLanguageChanged.Remove(id);
    Localization::SetSettings(settings);
}
