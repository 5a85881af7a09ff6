// `vordale explain`, run from the run folder as a user would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_command.h"
#include "support/temp_folder.h"
#include "support/run_folder.h"

namespace {

namespace fs = std::filesystem;

struct Explain : ::testing::Test {
    // Runs vordale in the run folder with the arguments (already quoted for the shell).
    int Run(const std::string& arguments)
    {
        const CommandResult result = RunCommand("./vordale " + arguments, runFolder, folder);
        out = result.out;
        err = result.err;
        return result.status;
    }

    fs::path runFolder = RunFolder();
    TempFolder temp;
    fs::path folder = temp.path();
    std::string out;
    std::string err;
};

TEST_F(Explain, PrintsTheNormalisedTextAndEachWord)
{
    ASSERT_EQ(Run("explain 'Per pale, or and sinople'"), 0) << err;
    EXPECT_EQ(out, "normalised: Per pale or and vert\n"
                   "0\tPer\t0\t0\t0\n"
                   "1\tpale\t2\t3\t0\n"
                   "2\tor\t1\t0\t0\n"
                   "3\tand\t0\t0\t0\n"
                   "4\tvert\t1\t5\t0\n");
    EXPECT_EQ(err, "");
}

TEST_F(Explain, PrintsTheGroupsAsCommittedTheCopiesAndThePicturesPainted)
{
    // The semicolon ends the bend's phrase: the bend keeps gules, the mullets take it as the
    // second tincture, and they lie small in the chief the text charges, painted from their
    // picture file.
    ASSERT_EQ(Run("explain 'Or, a bend gules; on a chief of the first three mullets of the second'"), 0) << err;
    const std::string expected = "group\t0\tbend\t-\t1\t2\t2\t0\t0\t0\t0\t0\t-1\n"
                                 "group\t1\tchief\t-\t1\t0\t2\t0\t1\t0\t0\t0\t-1\n"
                                 "group\t2\tmullets\t-\t3\t2\t14\t0\t0\t0\t0\t0\t-1\n"
                                 "copy\t2\t78\t38\t0.40\n"
                                 "copy\t2\t207\t38\t0.40\n"
                                 "copy\t2\t336\t38\t0.40\n"
                                 "picture\t2\tmullet.vdl\n";
    ASSERT_GE(out.size(), expected.size());
    EXPECT_EQ(out.substr(out.size() - expected.size()), expected);
}

TEST_F(Explain, ReadsRealWordingAsItsPlainForm)
{
    struct Case {
        const char* blazon;  // quoted for the shell
        std::vector<std::string> lines;  // each must be shown
    };
    const Case cases[] = {
        {"'Ar. a chev. betw. three mullets sa.'",
         {"0\targent\t1\t1\t0", "2\tchevron\t2\t4\t0", "3\tbetween\t0\t0\t0", "6\tsable\t1\t4\t0"}},
        {"'Chequ\xC3\xA9" "e or and az., a fess erm.'", {"0\tchequy\t1\t13\t0", "3\tazure\t1\t3\t0", "6\termine\t1\t8\t0"}},
        {"'Gu. a fess betw. six crosses-crosslet or.'", {"5\tcrosscrosslets\t14\t0\t0"}},
        {"'Gules, three crosses crosslet fitch\xC3\xA9" "e Or'", {"2\tcross\t2\t5\t1", "3\tcrosslet\t9\t5\t1", "4\tfitchee\t9\t5\t7"}},
        {"'Argent, three boars\xE2\x80\x99 heads couped sable'", {"normalised: Argent three boars heads couped sable"}},
        {"'Party per pale Or and vert'", {"0\tper\t0\t0\t0", "1\tpale\t2\t3\t0"}},
        {"'Quarterly, 1st and 4th, Or; 2nd and 3rd, Gules.'",
         {"marshalled: Quarterly 1&4: Or 2&3: Gules.", "part 1: Or", "part 2: Gules.", "0\tGules\t1\t2\t0"}},
        {"'Quarterly: I and IV Az.; II and III Or'", {"marshalled: Quarterly 1&4: Az. 2&3: Or", "0\tazure\t1\t3\t0"}},
        {"'Gu. a bend arg. impaling Or'", {"marshalled: Gu. a bend arg. impaling: Or", "part 2: Or"}},
        {"'Quarterly France and England'",
         {"marshalled: Quarterly 1&4: Azure three fleurs de lis or 2&3: Gules three lions passant guardant in pale or",
          "part 2: Gules three lions passant guardant in pale or"}},
        {"'Barruly argent and azure'", {"normalised: barry of ten argent and azure"}},
        {"'Sanguine, a bend white'", {"0\tSanguine\t1\t2\t0", "3\twhite\t1\t1\t0"}},
        {"'Argent an eagle double headed displayed gules'", {"3\ttwoheaded\t11\t0\t0", "picture\t0\teagletwo.1"}},
        {"'Gu. three sparrowhawks ar.'", {"picture\t0\tfalcon.vdl"}},
        // a word that only describes leaves the ordinary an ordinary, not a picture charge
        {"'Argent a saltire engrailed cantoned with four roses gules'",
         {"4\tcantoned\t0\t0\t0", "group\t0\tsaltire\t-\t1\t2\t2\t0\t0\t0\t0\t0\t0"}},
        // the second of two copies faces the other way
        {"'Vert two lions rampant combatant or'", {"group\t0\tlions\t1\t2\t0\t4\t0\t0\t0\t0\t0\t99"}},
        // places on the field: a quarter, kept when "in pale" says how the charge stands, and
        // the two quarters of a quartered field under an ordinary over all
        {"'Quarterly gules and or, in the first quarter a mullet argent'",
         {"normalised: Quarterly gules and or in dexterchief a mullet argent", "copy\t0\t103\t117\t0.90",
          "picture\t0\tmullet.vdl"}},
        {"'Argent a cross gules, in the first quarter a sword in pale point upward gules'",
         {"copy\t1\t103\t117\t0.90", "picture\t1\tsword.vdl"}},
        {"'Quarterly argent and gules, in the second and third quarters a fret or, over all a bend sable'",
         {"copy\t0\t309\t117\t0.90", "copy\t0\t103\t341\t0.90", "picture\t0\tfret.vdl",
          "group\t1\tbend\t-\t1\t4\t2\t0\t0\t0\t0\t0\t-1"}},
        {"'Sable a bend argent, in sinister chief a tower argent'", {"copy\t1\t309\t117\t0.90"}},
        // a place after the tincture is the group's own, unless a new group begins at once
        {"'Argent three torteaux in pale'",
         {"group\t0\ttorteaux\t-\t3\t2\t10\t0\t0\t0\t1\t3\t-1", "copy\t0\t206\t88\t0.80"}},
        {"'Argent a fess gules, in chief three mullets sable'",
         {"group\t1\tmullets\t-\t3\t4\t14\t0\t0\t0\t1\t16\t-1"}},
        // any count in orle goes round the shield evenly, the mirror of each place a place
        {"'Or six torteaux in orle'", {"copy\t0\t321\t35\t0.50", "copy\t0\t91\t35\t0.50", "copy\t0\t93\t414\t0.50"}},
        // a cross on a chief is a charge there, not a cross over the whole shield
        {"'Vert, on a chief argent the Cross of St. George.'",
         {"group\t1\tcross\t-\t1\t2\t13\t0\t0\t0\t0\t0\t-1", "picture\t1\tcros.vdl"}},
        // rows shortening to the point of the pile; a division after an ordinary is a pattern
        // on it, not a shape of its own
        {"'Sable, fifteen bezants in pile within a bordure barry wavy argent and azure.'",
         {"copy\t0\t51\t78\t0.50", "copy\t0\t206\t390\t0.50", "group\t1\tbordure\t-\t1\t1\t2\t0\t0\t0\t0\t0\t-1"}},
        // a division after a charge or an ordinary is a pattern on it, not a shape of its own
        {"'Azure a lion rampant barry of ten argent and gules crowned or'",
         {"group\t0\tlion\t1\t1\t1\t4\t0\t0\t0\t0\t0\t-1", "picture\t0\tlion.vdl"}},
        {"'Gules a lion rampant per fess argent and or'", {"picture\t0\tlion.vdl"}},
        // one charge in each half of a chief per pale, dexter first
        {"'Sable three roses argent, on a chief per pale azure and gules a fleur de lis or and a lion passant guardant or'",
         {"copy\t2\t103\t38\t0.40", "copy\t3\t309\t38\t0.40"}},
        // six or ten about a chevron stand above and below it
        {"'Gules a chevron between ten crosses patee argent'",
         {"copy\t1\t51\t58\t0.40", "copy\t1\t357\t129\t0.40", "copy\t1\t206\t438\t0.34"}},
        {"'Azure a chevron between six crosses crosslet or'", {"copy\t1\t206\t442\t0.50"}},
        // two charges in saltire cross at the centre
        {"'Gules two keys in saltire argent'", {"copy\t0\t206\t234\t2.10\ncopy\t0\t206\t234\t2.10", "picture\t0\tkey.vdl"}},
        // a saint without an article is still counted; the whole figure is one picture, with
        // nothing painted over it
        {"'Gules, Saint Michael slaying the devil Or.'", {"picture\t0\tsaintmic.vdl"}},
        {"'Blue, Saint Hallvard seated gold.'", {"picture\t0\tsainthal.5"}},
        {"'Azure, a head of Saint Eric couped gold, crowned gold.'", {"picture\t0\tsainteri.hd"}},
        {"'Argent, a monk proper, habited sable, holding a book gules.'",
         {"4\thabited\t16\t0\t0", "copy\t0\t206\t234\t2.40\npicture\t0\tmonk.vdl"}},
        {"'Azure, a winged lion sejant guardant Or, holding an open book argent.'",
         {"copy\t0\t206\t234\t2.40\npicture\t0\twingedli.53"}},
        {"'Vert, a sprig of three leaves of maple slipped Or'", {"picture\t0\tsprigmap.vdl"}},
        {"'Argent three sheaves of as many arrows proper banded gules, on a chief azure a bee volant or'",
         {"picture\t0\tsheavesa.vdl\npicture\t2\tbee.vdl"}},
        {"'Argent an ox gules passing a ford barry wavy azure and argent'",
         {"picture\t0\tox.vdl\npicture\t1\tford.vdl"}},
        {"'Azure, a lamb passant argent, around the head a nimbus Or, holding a banner of the second charged with a "
         "cross gules.'",
         {"picture\t0\tagnusdei.vdl"}},
        {"'Gules three legs in armour conjoined at the thigh proper'", {"picture\t0\ttriskeli.vdl"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Run(std::string("explain ") + c.blazon), 0) << err;
        for (const std::string& line : c.lines)
            EXPECT_NE(out.find(line + "\n"), std::string::npos) << c.blazon << " lacks " << line << " in\n" << out;
    }
}

TEST_F(Explain, FailuresGiveOneLineAndNonZeroStatus)
{
    EXPECT_EQ(Run("explain ' , . '"), 1);
    EXPECT_EQ(err, "No blazon entered!\n");
    EXPECT_EQ(Run("explain --data '" + (folder / "empty").string() + "' Gules"), 1);
    EXPECT_NE(err.find("words1.db"), std::string::npos) << err;
    EXPECT_EQ(Run("explain --fancy Gules"), 2);
    EXPECT_EQ(err, "vordale explain: unknown option --fancy\n");
    EXPECT_EQ(out, "");
}

// What the blazon holds is shown, but a terminal never acts on it.
TEST_F(Explain, ShowsControlCharactersEscaped)
{
    ASSERT_EQ(Run("explain \"$(printf 'Or \\033[31m gules')\""), 0) << err;
    EXPECT_EQ(out.find('\033'), std::string::npos) << out;
    EXPECT_NE(out.find("\\x1b"), std::string::npos) << out;
}

TEST_F(Explain, HelpIsTheUsageEverywhere)
{
    for (const char* arguments : {"--help", "-h", "render --help", "explain -h", "batch --help", "catalogue --help", "render -o x.bmp Or --help"}) {
        EXPECT_EQ(Run(arguments), 0) << arguments;
        EXPECT_TRUE(out.starts_with("usage: vordale")) << arguments << ": " << out;
        EXPECT_NE(out.find("vordale batch [--jobs N]"), std::string::npos) << arguments;
        EXPECT_EQ(err, "") << arguments;
    }
    EXPECT_FALSE(fs::exists(runFolder / "x.bmp"));
}

} // namespace
