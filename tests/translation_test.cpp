// The catalogs of translations: the plural rules of the languages shipped, a compiled catalog read
// and looked up, catalogs that are not whole refused, and the language chosen from the
// environment, the settings, the program's option and the system, and the messages' counts in the
// language's forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/commands.h"
#include "core/fill_in.h"
#include "core/language_choice.h"
#include "core/message_catalog.h"
#include "core/messages.h"
#include "core/plural_rule.h"
#include "core/settings.h"
#include "core/translation.h"

namespace orvane::view {
namespace {

// A catalog's Plural-Forms line as FromHeader takes it, with pairs of a count and the index of the
// form that count must get.
struct PluralCase {
  const char* language;
  const char* header;
  std::vector<std::pair<uint64_t, int32_t>> countsAndForms;
};

// The rules as the languages' catalogs write them.
const PluralCase kPluralCases[] = {
    {"Czech",
     "Plural-Forms: nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;",
     {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {14, 2}, {0, 2}}},
    {"Polish",
     "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
     "n%100>=20) ? 1 : 2);",
     {{1, 0}, {2, 1}, {14, 2}, {22, 1}, {25, 2}, {112, 2}}},
    {"Russian",
     "Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
     "(n%100<10 || n%100>=20) ? 1 : 2);",
     {{1, 0}, {21, 0}, {11, 2}, {3, 1}, {14, 2}, {24, 1}}},
    {"Japanese", "Plural-Forms: nplurals=1; plural=0;", {{1, 0}, {14, 0}}},
    {"French", "Plural-Forms: nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
    {"German", "Plural-Forms: nplurals=2; plural=n != 1;", {{0, 1}, {1, 0}, {14, 1}}},
};

// The counts sit at the edges of the rules. In Polish 22 gives form 1, since 22%10 is 2 and 22%100
// is at least 20, while 112 gives form 2, since 112%100 is 12, neither below 10 nor from 20 up.
TEST(PluralRule, ChoosesEachLanguagesForms) {
  for (const PluralCase& rule : kPluralCases) {
    const auto parsed = PluralRule::FromHeader(rule.header);
    ASSERT_TRUE(parsed) << rule.language;
    for (const auto& [count, form] : rule.countsAndForms)
      EXPECT_EQ(parsed->FormFor(count), form) << rule.language << " " << count;
  }
}

// Each header breaks one thing: no Plural-Forms field, no expression, no forms at all, an open
// bracket, a condition without its second branch, a variable other than n, and an operator without
// its right side.
TEST(PluralRule, RefusesWhatIsNoRule) {
  const char* broken[] = {
      "Language: cs",
      "Plural-Forms: nplurals=3;",
      "Plural-Forms: nplurals=0; plural=0;",
      "Plural-Forms: nplurals=2; plural=(n != 1;",
      "Plural-Forms: nplurals=2; plural=n ? 1;",
      "Plural-Forms: nplurals=2; plural=x;",
      "Plural-Forms: nplurals=2; plural=n != ;",
  };
  for (const char* header : broken)
    EXPECT_FALSE(PluralRule::FromHeader(header)) << header;
  // Nesting deeper than any catalog's is refused rather than followed down the stack.
  const std::string deep = "Plural-Forms: nplurals=2; plural=" + std::string(100000, '(') + "n";
  EXPECT_FALSE(PluralRule::FromHeader(deep));
  // Unlike the run of open brackets, this expression is well formed to its end, so only a limit on
  // depth can refuse it, and that limit has to count unary operators too.
  EXPECT_FALSE(PluralRule::FromHeader(
      "Plural-Forms: nplurals=2; plural=" + std::string(100000, '!') + "n;"));
}

// For 0 both n%0 and 7/n would divide by zero. For 3 the terms 7/3 and 3*5 alone come to 17, far
// past the last index of two forms. Both must answer form 0, an index that exists in any language.
TEST(PluralRule, NeverGivesAFormBeyondTheLanguagesNorDividesByZero) {
  const auto rule = PluralRule::FromHeader("Plural-Forms: nplurals=2; plural=n%0 + 7/n + n*5;");
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->FormFor(0), 0);
  EXPECT_EQ(rule->FormFor(3), 0);
}

// Reads in binary mode, because a catalog holds offsets into its own bytes and a changed line end
// would shift them. A file that cannot be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::filesystem::path kTestLocale = ORVANE_TEST_LOCALE_DIR;

class CzechCatalog : public ::testing::Test {
 protected:
  MessageCatalog catalog = *MessageCatalog::Load(kTestLocale / "cs" / "LC_MESSAGES" / "orvane.mo");
};

// The context is part of what is looked up: "Game" has one translation as a menu and another as a
// record, and is not found without a context. A text that cannot be translated answers nullopt,
// which leaves the fallback to the caller.
TEST_F(CzechCatalog, FindsTextsContextsAndPluralForms) {
  EXPECT_EQ(catalog.Find("New game"), "Nová hra");
  EXPECT_EQ(catalog.Find("menu", "Game"), "Hra");
  EXPECT_EQ(catalog.Find("record", "Game"), "Partie");
  EXPECT_EQ(catalog.Find("Game"), std::nullopt);
  EXPECT_EQ(catalog.Find("Not translated yet"), std::nullopt);
  EXPECT_EQ(catalog.Find("No such text"), std::nullopt);
  // One count for each Czech form. FindPlural picks the form but leaves %d in it for the caller to
  // fill in.
  const std::map<uint64_t, const char*> forms = {{1, "%d tah"}, {3, "%d tahy"}, {14, "%d tahů"}};
  for (const auto& [count, form] : forms)
    EXPECT_EQ(catalog.FindPlural("%d move", count), form);
}

TEST(MessageCatalog, RefusesBytesThatAreNoWholeCatalog) {
  const std::string whole = FileBytes(kTestLocale / "cs" / "LC_MESSAGES" / "orvane.mo");
  ASSERT_TRUE(MessageCatalog::FromBytes(whole));
  EXPECT_FALSE(MessageCatalog::FromBytes(""));
  EXPECT_FALSE(MessageCatalog::FromBytes("not a catalog at all, just text"));
  // The cuts fall inside the 28-byte header of a .mo file, just after it, halfway through, and one
  // byte before the end, so a catalog missing only its last byte is refused as well.
  for (size_t length : {size_t{19}, size_t{40}, whole.size() / 2, whole.size() - 1})
    EXPECT_FALSE(MessageCatalog::FromBytes(whole.substr(0, length))) << length;
  std::string countTooLarge = whole;
  // Bytes 8 to 11 of a .mo file hold the number of strings. In little-endian order 0x7f in byte 10
  // makes that at least 0x7f0000, over eight million, so the tables would run far past the end of
  // the data.
  countTooLarge[10] = '\x7f';
  EXPECT_FALSE(MessageCatalog::FromBytes(countTooLarge));
  std::string offsetOutside = whole;
  // Bytes 12 to 15 hold where the table of original texts starts. Setting the low three makes the
  // offset at least 0xffffff, while the count stays right, so the offset itself has to be checked.
  offsetOutside[12] = offsetOutside[13] = offsetOutside[14] = '\xff';
  EXPECT_FALSE(MessageCatalog::FromBytes(offsetOutside));
}

TEST(Translation, TranslatesInTheLanguageInForceAndFallsBackToEnglish) {
  // The territory has no catalog of its own here, so the search falls to the plain language, and
  // LanguageInForce names the catalog found rather than the code asked for.
  ASSERT_TRUE(UseLanguage("cs_CZ.UTF-8", kTestLocale));
  EXPECT_EQ(LanguageInForce(), "cs");
  EXPECT_STREQ(Translate("New game"), "Nová hra");
  EXPECT_STREQ(TranslateIn("menu", "Game"), "Hra");
  EXPECT_STREQ(TranslatePlural("%d move", "%d moves", 2), "%d tahy");
  EXPECT_STREQ(Translate("No such text"), "No such text");

  // A language without a catalog answers false but still changes the state: English replaces the
  // Czech set above, so a failed switch does not leave the former language speaking.
  EXPECT_FALSE(UseLanguage("xx", kTestLocale));
  EXPECT_EQ(LanguageInForce(), "en");
  EXPECT_STREQ(Translate("New game"), "New game");
  EXPECT_STREQ(TranslatePlural("%d move", "%d moves", 1), "%d move");
  EXPECT_STREQ(TranslatePlural("%d move", "%d moves", 14), "%d moves");
  // The C locale is a request for English, which needs no catalog, so this succeeds where "xx"
  // failed although both end in English.
  EXPECT_TRUE(UseLanguage("C", kTestLocale));
  EXPECT_EQ(LanguageInForce(), "en");
}

TEST(Translation, NamesTheCatalogsToTryForALanguage) {
  // Names run from the most specific to the plainest. The charset is dropped, a hyphen becomes an
  // underscore, and the modifier is kept longer than the territory, so sr@latin comes before
  // sr_RS. A code with nothing before its charset leaves no name to try.
  const std::map<std::string, std::vector<std::string>> cases = {
      {"de", {"de"}},
      {"zh_TW.UTF-8", {"zh_TW", "zh"}},
      {"sr_RS@latin", {"sr_RS@latin", "sr@latin", "sr_RS", "sr"}},
      {"en@pseudo", {"en@pseudo", "en"}},
      {"pt-BR", {"pt_BR", "pt"}},
      {"C", {"en"}},
      {"C.UTF-8", {"en"}},
      {"POSIX", {"en"}},
      {".UTF-8", {}},
  };
  for (const auto& [code, names] : cases)
    EXPECT_EQ(CatalogNames(code), names) << code;
}

TEST(Translation, TakesTheLanguagesFromTheEnvironmentAsGettextDoes) {
  using Environment = std::map<std::string, std::string>;
  // LC_ALL goes before LC_MESSAGES and that before LANG, and an empty variable counts as unset.
  // LANGUAGE is a list put in front of the locale, its empty entries skipped: cs:pl::de with
  // en_US.UTF-8 gives four languages. When the locale is C or C.UTF-8, LANGUAGE is ignored.
  const std::vector<std::pair<Environment, std::vector<std::string>>> cases = {
      {{}, {}},
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"ja_JP.UTF-8"}},
      {{{"LANGUAGE", "cs:pl::de"}, {"LANG", "en_US.UTF-8"}}, {"cs", "pl", "de", "en_US.UTF-8"}},
      {{{"LANGUAGE", "cs"}, {"LC_ALL", "C"}}, {"C"}},
      {{{"LANGUAGE", "cs"}, {"LANG", "C.UTF-8"}}, {"C.UTF-8"}},
      {{{"LC_ALL", ""}, {"LANG", "ko_KR.UTF-8"}}, {"ko_KR.UTF-8"}},
  };
  for (const auto& [environment, languages] : cases) {
    // Stands in for the process's environment, so the result does not depend on where the test
    // runs. An unset variable answers nullopt and one set to nothing answers an empty string, as
    // the LC_ALL case needs.
    const auto variable = [&](const char* name) -> std::optional<std::string> {
      const auto found = environment.find(name);
      if (found == environment.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(LanguagesOfEnvironment(variable), languages);
  }
}

TEST(Translation, ChoosesTheFirstLanguageWithACatalog) {
  struct Case {
    const char* name;
    LanguageSources sources;
    // What ChooseLanguage returns. It is false where the option names a language without a
    // catalog, even when another source then supplies one; a setting or an environment language
    // without a catalog still gives true.
    bool chosenFound;
    const char* inForce;
  };
  // The sources stand in order of precedence: the option, the settings, the environment's list,
  // the system's language. English counts as found, so C.UTF-8 in the environment ends the search
  // before the system's cs-CZ is reached.
  const Case cases[] = {
      {"nothing asks: English", {}, true, "en"},
      {"the option", {"cs_CZ", "de", {"fr"}, "pl-PL"}, true, "cs"},
      {"the option in English over the settings' Czech", {"en", "cs", {}, ""}, true, "en"},
      {"an option without a catalog: the rest choose", {"xx", "", {"cs"}, ""}, false, "cs"},
      {"an option without a catalog and nothing else: English", {"xx", "", {}, ""}, false, "en"},
      {"the settings", {"", "cs", {"de"}, ""}, true, "cs"},
      {"settings without a catalog: the environment", {"", "xx", {"de", "cs"}, ""}, true, "cs"},
      {"the environment's C locale is English", {"", "", {"C.UTF-8"}, "cs-CZ"}, true, "en"},
      {"the system's language last", {"", "", {"xx_YY.UTF-8"}, "cs-CZ"}, true, "cs"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.sources, kTestLocale), c.chosenFound) << c.name;
    EXPECT_EQ(LanguageInForce(), c.inForce) << c.name;
  }
  // The language in force is shared by the whole process, so it is put back to English for
  // whatever test runs next.
  UseLanguage("en", kTestLocale);
}

// MovesText takes no language and follows the one in force, so UseLanguage has to come before it.
// The same 14 takes the third form in Czech and the second in English.
TEST(Translation, CountsMovesInTheLanguagesForms) {
  ASSERT_TRUE(UseLanguage("cs", kTestLocale));
  EXPECT_EQ(MovesText(1), "1 tah");
  EXPECT_EQ(MovesText(3), "3 tahy");
  EXPECT_EQ(MovesText(14), "14 tahů");
  UseLanguage("en", kTestLocale);
  EXPECT_EQ(MovesText(1), "1 move");
  EXPECT_EQ(MovesText(14), "14 moves");
}

// The catalogs the build makes from po/, as the program finds them beside itself.
const std::filesystem::path kBuiltLocale = ORVANE_BUILT_LOCALE_DIR;

// The code is also the catalog's directory under kBuiltLocale. The texts are whole, with the
// number filled in.
struct MovesInForms {
  const char* language;
  std::vector<std::pair<int32_t, const char*>> countsAndTexts;
};

// Languages with three forms: one, a few (2-4, and in Polish, Russian and Ukrainian 22-24 but not
// 12-14), many; Russian and Ukrainian take the form of one for 21 too.
const MovesInForms kMovesInForms[] = {
    // Czech is translated apart from the others: its row is skipped while its catalog has no
    // translation of the count of moves.
    {"cs",
     {{1, "1 tah"},
      {2, "2 tahy"},
      {5, "5 tahů"},
      {14, "14 tahů"},
      {21, "21 tahů"},
      {22, "22 tahů"},
      {25, "25 tahů"},
      {111, "111 tahů"}}},
    {"pl",
     {{1, "1 ruch"},
      {2, "2 ruchy"},
      {5, "5 ruchów"},
      {14, "14 ruchów"},
      {21, "21 ruchów"},
      {22, "22 ruchy"},
      {25, "25 ruchów"},
      {111, "111 ruchów"}}},
    {"ru",
     {{1, "1 ход"},
      {2, "2 хода"},
      {5, "5 ходов"},
      {14, "14 ходов"},
      {21, "21 ход"},
      {22, "22 хода"},
      {25, "25 ходов"},
      {111, "111 ходов"}}},
    {"uk",
     {{1, "1 хід"},
      {2, "2 ходи"},
      {5, "5 ходів"},
      {14, "14 ходів"},
      {21, "21 хід"},
      {22, "22 ходи"},
      {25, "25 ходів"},
      {111, "111 ходів"}}},
};

// A failure names the language rather than the bytes of its row.
void PrintTo(const MovesInForms& language, std::ostream* out) {
  *out << language.language;
}

class MovesInTheBuiltCatalogs : public ::testing::TestWithParam<MovesInForms> {
 protected:
  // Runs even when a failed ASSERT or a skip leaves the test body early, so the next language does
  // not start from this one.
  void TearDown() override { UseLanguage("en", kBuiltLocale); }
};

TEST_P(MovesInTheBuiltCatalogs, CountsMovesInEachOfTheThreeForms) {
  const MovesInForms& language = GetParam();
  const auto catalog =
      MessageCatalog::Load(kBuiltLocale / language.language / "LC_MESSAGES" / "orvane.mo");
  ASSERT_TRUE(catalog) << language.language;
  // The catalog is asked directly, since its nullopt tells a text not yet translated from one in
  // the wrong form. The other languages have no such way out and must pass the comparison.
  if (std::string_view(language.language) == "cs" && !catalog->FindPlural("{count} move", 1))
    GTEST_SKIP() << "the Czech catalog does not translate the count of moves yet";
  ASSERT_TRUE(UseLanguage(language.language, kBuiltLocale));
  for (const auto& [count, text] : language.countsAndTexts)
    EXPECT_EQ(MovesText(count), text) << language.language << " " << count;
}

// Names each instance after its language instead of its index. Test names may hold only letters,
// digits and underscores, so a code with a hyphen would not do here.
INSTANTIATE_TEST_SUITE_P(ThreeForms, MovesInTheBuiltCatalogs, ::testing::ValuesIn(kMovesInForms),
                         [](const auto& info) { return std::string(info.param.language); });

// A label's mnemonic never shows where the label is named in a sentence or on a button: neither
// the '&' nor the "(&G)" that Chinese and Japanese add after their words.
TEST(BuiltCatalogs, NameMenusAndCommandsWithoutTheirMnemonics) {
  for (const char* language : {"zh_CN", "ja", "de", "en"}) {
    ASSERT_TRUE(UseLanguage(language, kBuiltLocale)) << language;
    for (const std::string& text :
         {PlainLabel(CommandOf(Command::kComputerMove)), PlainMenuTitle(Menu::kGame)}) {
      EXPECT_EQ(text.find('&'), std::string::npos) << language << ": " << text;
      EXPECT_EQ(text.find('('), std::string::npos) << language << ": " << text;
      EXPECT_FALSE(text.empty()) << language;
    }
  }
  // Relies on "en" being the last language of the loop above, which leaves English in force.
  EXPECT_EQ(PlainMenuTitle(Menu::kGame), "Game");
  ASSERT_TRUE(UseLanguage("zh_CN", kBuiltLocale));
  // Without this the checks for Chinese could pass on an untranslated title, which has no
  // bracketed mnemonic to remove.
  EXPECT_NE(PlainMenuTitle(Menu::kGame), "Game") << "the title is translated";
  UseLanguage("en", kBuiltLocale);
}

// The Language menu offers English and every shipped language, each named in itself.
TEST(LanguageMenu, NamesEveryShippedLanguageInItself) {
  const std::vector<LanguageName> languages = ChoosableLanguages();
  const std::string shipped = ShippedLanguages();
  ASSERT_FALSE(languages.empty());
  EXPECT_EQ(std::string(languages[0].code), "en");
  // The shipped languages are separated by commas, so there is one more of them than commas, and
  // English is offered besides: "cs,de,fr" has 2 commas and makes 4 entries.
  EXPECT_EQ(languages.size(), 2 + std::count(shipped.begin(), shipped.end(), ','))
      << "a language of po/LINGUAS without its name: " << shipped;
  for (const LanguageName& language : languages)
    EXPECT_TRUE(std::filesystem::exists(kBuiltLocale / language.code / "LC_MESSAGES") ||
                std::string(language.code) == "en")
        << language.code;
}

// A language chosen speaks at once and comes back at the next start; the system's languages,
// chosen again, are no choice of the person's.
TEST(LanguageMenu, AChoiceSpeaksAtOnceAndIsRemembered) {
  const std::filesystem::path file =
      std::filesystem::path(::testing::TempDir()) / "orvane_language_settings";
  // A file left by an earlier run would otherwise supply a choice before this test makes one.
  std::filesystem::remove(file);
  Settings settings(file);
  EXPECT_EQ(SwitchLanguage("de", settings), std::nullopt);
  EXPECT_EQ(LanguageInForce(), "de");
  EXPECT_EQ(std::string(LanguageNameInForce()), "Deutsch");
  EXPECT_NE(PlainMenuTitle(Menu::kGame), "Game");
  EXPECT_EQ(ChosenLanguage(settings), "de");
  // A second Settings reads the file afresh, which shows that the choice was written out and not
  // just held in memory.
  EXPECT_EQ(Settings(file).Get(kLanguageKey), "de");

  // An empty code gives the choice back to the system. Which language then speaks depends on the
  // machine, so the test checks just that nothing is remembered, and sets English itself
  // afterwards.
  EXPECT_EQ(SwitchLanguage("", settings), std::nullopt);
  EXPECT_EQ(ChosenLanguage(settings), "");
  EXPECT_EQ(Settings(file).Get(kLanguageKey), "");
  UseLanguage("en", kBuiltLocale);
  std::filesystem::remove(file);
}

TEST(FillIn, PutsEachValueInItsBlankInTheTranslationsOrder) {
  // Blanks are matched by name, not by position, so a translation may put them in another order or
  // use one twice.
  EXPECT_EQ(FillIn("Move {shown} of {played}", {{"shown", "3"}, {"played", "9"}}), "Move 3 of 9");
  EXPECT_EQ(FillIn("{played} の {shown}", {{"shown", "3"}, {"played", "9"}}), "9 の 3");
  EXPECT_EQ(FillIn("{cell} and {cell}", {{"cell", "h8"}}), "h8 and h8");
  // A value is never read for blanks: braces in it stay as they are.
  EXPECT_EQ(FillIn("'{file}' exists", {{"file", "{cell}.sgf"}, {"cell", "h8"}}),
            "'{cell}.sgf' exists");
  // A blank with no value and one without its closing brace both stay as written, even though cell
  // has a value here.
  EXPECT_EQ(FillIn("{unknown} {cell", {{"cell", "h8"}}), "{unknown} {cell");
  EXPECT_EQ(FillIn("", {}), "");
}

// Sentences are joined with a space, but none after the full-width punctuation of Chinese and
// Japanese, which carries its own.
TEST(JoinSentences, SpacesSentencesAsTheirLanguageWritesThem) {
  const struct {
    const char* first;
    const char* second;
    const char* joined;
  } kCases[] = {
      {"Computer played g9.", "Your move.", "Computer played g9. Your move."},
      {"コンピューターは g9 に打ちました。", "あなたの番です。",
       "コンピューターは g9 に打ちました。あなたの番です。"},
      {"电脑下了 g9！", "轮到你了。", "电脑下了 g9！轮到你了。"},
      {"强度（宽度 3）", "下一步", "强度（宽度 3）下一步"},
      {"컴퓨터가 g9에 두었습니다.", "당신 차례입니다.",
       "컴퓨터가 g9에 두었습니다. 당신 차례입니다."},
      {"Ход компьютера: g9.", "", "Ход компьютера: g9."},
      {"", "Your move.", "Your move."},
      // A full-width letter is no punctuation of its own, nor is an ASCII bracket.
      {"Ｇ", "x", "Ｇ x"},
      {"(3)", "x", "(3) x"},
  };
  // The end of the first text decides, and an empty side adds no space. The full-width letter
  // shares its Unicode block with the full-width bracket and exclamation mark, so testing for the
  // block alone would wrongly drop its space.
  for (const auto& join : kCases)
    EXPECT_EQ(JoinSentences(join.first, join.second), join.joined) << join.first;
}

// A terminal's question names the language's keys; y says yes in every language, the language's
// own letter too where it is a Latin one, and every other key says no.
TEST(BuiltCatalogs, AQuestionTakesTheLanguagesLetterForYes) {
  // The strings yes and no are lists of single keys, tried one at a time. The letter j must say
  // yes in German but no in English and French, so the answer has to follow the language in force.
  const struct {
    const char* language;
    const char* keys;
    const char* yes;
    const char* no;
  } kLanguages[] = {
      {"en", "y/n", "yY", "nNjx "},
      {"de", "j/n", "yYjJ", "nNx "},
      {"fr", "o/n", "yYoO", "nNjx"},
      {"ja", "y/n", "yY", "nNjo"},
  };
  for (const auto& language : kLanguages) {
    ASSERT_TRUE(UseLanguage(language.language, kBuiltLocale)) << language.language;
    EXPECT_STREQ(YesNoKeys(), language.keys) << language.language;
    for (const char* key = language.yes; *key != '\0'; ++key)
      EXPECT_TRUE(IsYesKey(*key)) << language.language << " " << *key;
    for (const char* key = language.no; *key != '\0'; ++key)
      EXPECT_FALSE(IsYesKey(*key)) << language.language << " " << *key;
  }
  UseLanguage("en", kBuiltLocale);
}

TEST(BuiltCatalogs, JapaneseMessagesJoinWithoutASpaceAfterAFullStop) {
  ASSERT_TRUE(UseLanguage("ja", kBuiltLocale));
  const Move answer{6, 8, 2, true};
  const std::string message = PlayMessage(false, 1, 2, &answer, Outcome::kInPlay);
  EXPECT_EQ(message.find("\u3002 "), std::string::npos) << message;
  // Makes the check before it mean something: a message without any ideographic full stop would
  // pass that one too.
  EXPECT_NE(message.find("\u3002"), std::string::npos) << message;
  UseLanguage("en", kBuiltLocale);
}

}  // namespace
}  // namespace orvane::view
