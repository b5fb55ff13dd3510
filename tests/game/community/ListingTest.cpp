/*
 * Checks the rules for listings that come from the community server, on plain strings and lists
 * with no host or network. Ids, URLs and counts are checked first, then the names taken from a
 * URL, the two orderings of a listing and finally the parsing of whole replies. Small builders
 * make files with a given hub and number of likes, and the orderings take the random draw as a
 * parameter, so fixed draws give an exact expected order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/community/CommunityChecks.h"
#include "game/community/CommunityImagesLoader.h"
#include "game/community/UploadedData.h"

using game::community::CommunityChecks;
using game::community::CommunityImagesLoader;
using game::community::Hub;
using game::community::UploadedData;
using game::community::UploadedFile;

namespace {

// Likes are stored as text, the way a listing entry holds them. The tag goes into the picture id,
// so files built with different tags have different URLs.
UploadedFile File(Hub hub, int likes = 0, std::string tag = {}) {
    UploadedFile f;
    f.url = "https://h/f/uploader/files/1_" + tag + "_color/u.png";
    f.likes = std::to_string(likes);
    f.SetHub(hub);
    return f;
}

// The counter runs on across hubs, so no two files in a list share a URL.
std::vector<UploadedFile> Files(std::initializer_list<std::pair<Hub, int>> counts) {
    std::vector<UploadedFile> out;
    int n = 0;
    for (auto [hub, count] : counts)
        for (int i = 0; i < count; ++i) out.push_back(File(hub, 0, std::to_string(n++)));
    return out;
}

// Reduces a result to its order of hubs, since the mix promises which hub comes where but not
// which of its pictures.
std::vector<Hub> Hubs(const UploadedData& d) {
    std::vector<Hub> out;
    for (const auto& f : d.files) out.push_back(f.HubOf());
    return out;
}

// Fixed draws, so every shuffle is repeatable.
int Lowest(int lo, int) { return lo; }
// The upper bound of a draw is exclusive, so the largest valid result is hi - 1.
int Highest(int, int hi) { return hi - 1; }

}  // namespace

TEST(CommunityChecks, IdsUrlsAndCounts) {
    // An id is a number, an underscore and a name of limited characters and length; a name of 129
    // characters is too long. The explicit length 6 keeps the NUL inside the string, where a check
    // that stopped at it would see a valid "12_a".
    for (auto [id, ok] : std::vector<std::pair<std::string, bool>>{
             {"12_1_color", true}, {"0_a.b-c_color", true}, {"_1_color", false}, {"abc_1_color", false},
             {"12_", false}, {"12_..", false}, {"12_a/b", false}, {"12_a b", false}, {"", false},
             {std::string("12_a\0b", 6), false}, {"12_" + std::string(129, 'a'), false}})
        EXPECT_EQ(CommunityChecks::IsPictureId(id), ok) << id;

    // Passing true allows plain http, but only to a loopback host. The whole host has to match:
    // "127.0.0.1.evil.example" merely begins like one. User info, backslashes, spaces and dot
    // segments are refused even over https.
    for (auto [url, ok] : std::vector<std::pair<std::string, bool>>{
             {"https://data.example/f/uploader/files/12_1_color/u.png", true},
             {"HTTPS://data.example/x", true},
             {"http://data.example/f/x.png", false},  // plain http only to loopback, and only when allowed
             {"http://127.0.0.1:8080/f/x.png", true},
             {"http://[::1]:8080/f/x.png", true},
             {"http://localhost/f/x.png", true},
             {"http://127.0.0.1.evil.example/x.png", false},
             {"file:///etc/passwd", false},
             {"ftp://127.0.0.1/x.png", false},
             {"https://h/a/../b.png", false},
             {"https://h/a/./b.png", false},
             {"https://h/a/..", false},
             {"https://h/a b.png", false},
             {std::string("https://h/a\0.png", 16), false},
             {"https://h\\a.png", false},
             {"https://user@h/a.png", false},
             {"https:///a.png", false}})
        EXPECT_EQ(CommunityChecks::IsFetchableUrl(url, true), ok) << url;
    EXPECT_FALSE(CommunityChecks::IsFetchableUrl("http://127.0.0.1:8080/f/x.png", false));

    EXPECT_EQ(CommunityChecks::EncodeQueryValue("12_1_color"), "12_1_color");
    EXPECT_EQ(CommunityChecks::EncodeQueryValue("3f2504e0-4f89-11d3.~"), "3f2504e0-4f89-11d3.~");
    // Encoding works byte by byte, so the accented letter becomes its two UTF-8 bytes. With & and
    // = escaped, a value cannot add a parameter of its own to the query.
    EXPECT_EQ(CommunityChecks::EncodeQueryValue("x&get_by=top_list#\r\n é"), "x%26get_by%3Dtop_list%23%0D%0A%20%C3%A9");

    // The value is hidden up to the next & or the end of the text, and the other parameters stay
    // readable in the log.
    EXPECT_EQ(CommunityChecks::RedactKeys("https://h/f/uploader/?get_by=random&secret_key=abc123&x=1"),
              "https://h/f/uploader/?get_by=random&secret_key=<redacted>&x=1");
    EXPECT_EQ(CommunityChecks::RedactKeys("https://h/?secret_key=abc"), "https://h/?secret_key=<redacted>");

    // Surrounding spaces and one sign are accepted; anything else gives 0, as does a number
    // outside int. 2147483647 still fits, while 2147483648 falls back to 0 instead of wrapping.
    for (auto [text, value] : std::vector<std::pair<std::string, int>>{
             {"3", 3}, {" 12 ", 12}, {"+4", 4}, {"-2", -2}, {"", 0}, {"x", 0}, {"3x", 0}, {"+-5", 0},
             {"2147483647", 2147483647}, {"2147483648", 0}, {"1.5", 0}})
        EXPECT_EQ(CommunityChecks::ParseCount(text), value) << text;

    EXPECT_EQ(CommunityImagesLoader::CreateMD5Key("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CommunityImagesLoader::CreateMD5Key("Test123Key"), "5ec4f4fd68fdb63a3d9e0cc2f8096854");
}

TEST(UploadedFile, PictureIdAndFileNameFromTheUrl) {
    struct Case {
        std::string url, pictureId, fileName, fileNameWithoutExtension;
    };
    // The id and the file name are searched for separately: the last segment ending in "_color"
    // and the segment with the .png name. Either can be present without the other, and their order
    // does not matter. Only the final extension is removed, so "u.a.png" gives "u.a".
    for (const auto& c : std::vector<Case>{
             {"", "", "", ""},
             {"https://h/f/uploader/files/12_1_color/u-1.png", "12_1_color", "u-1.png", "u-1"},
             {"https://h/a_color/12_2_color/u.png", "12_2_color", "u.png", "u"},  // the last "_color" wins
             {"https://h/f/x.png/12_1_color/readme", "12_1_color", "x.png", "x"},
             {"https://h/f/no-marker/u.png", "", "u.png", "u"},
             {"https://h/f/12_1_color/u.a.png", "12_1_color", "u.a.png", "u.a"},
         }) {
        UploadedFile f;
        f.url = c.url;
        EXPECT_EQ(f.GetPictureId(), c.pictureId) << c.url;
        EXPECT_EQ(f.GetFileName(false), c.fileName) << c.url;
        EXPECT_EQ(f.GetFileName(true), c.fileNameWithoutExtension) << c.url;
    }
    UploadedFile f;
    f.likes = "7";
    EXPECT_EQ(f.GetLikes(), 7);
    EXPECT_EQ(f.GetDislikes(), 0);
    EXPECT_FALSE(f.isCrossHubFile());
    f.isCrossHubOstrel3D = true;
    EXPECT_TRUE(f.isCrossHubFile());
    EXPECT_EQ(f.HubOf(), Hub::Ostrel3D);
}

TEST(UploadedData, MenuMixTakesRoundsOfFourOwnPictures) {
    struct Case {
        const char* name;
        std::vector<UploadedFile> files;
        std::vector<Hub> expected;
    };
    const Hub O = Hub::Own;
    // Every group of four own pictures opens a slot for siblings, and the slots alternate between
    // two sets of hubs. With eight own pictures Quabel and Nimra follow the first four, Tavrin and
    // Wendrit the second four. Without a full round no sibling is shown either.
    std::vector<Case> cases = {
        {"seven own: one round, three dropped", Files({{O, 7}}), {O, O, O, O}},
        {"fewer than four own: nothing", Files({{O, 3}, {Hub::Quabel, 5}, {Hub::Nimra, 5}}), {}},
        {"3D and torvik/ostrel rounds",
         Files({{O, 8}, {Hub::Quabel3D, 2}, {Hub::Torvik, 1}, {Hub::Ostrel3D, 1}}),
         {O, O, O, O, Hub::Quabel3D, Hub::Quabel3D, O, O, O, O, Hub::Ostrel3D, Hub::Torvik}},
        {"quabel and nimra after own, tavrin and wendrit after the next own",
         Files({{O, 8}, {Hub::Quabel, 1}, {Hub::Nimra, 1}, {Hub::Tavrin, 1}, {Hub::Wendrit, 1}}),
         {O, O, O, O, Hub::Quabel, Hub::Nimra, O, O, O, O, Hub::Tavrin, Hub::Wendrit}},
        {"this edition seen through a sibling list never joins", Files({{O, 4}, {Hub::Dorsel, 6}}), {O, O, O, O}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        UploadedData d{c.files};
        d.SortFilesByHubs(Lowest);
        EXPECT_EQ(Hubs(d), c.expected);
    }
    // The shuffle decides which own pictures are kept, never how many.
    UploadedData d{Files({{O, 9}})};
    // Uses the default random draw, so only the size can be checked: nine own pictures make two
    // rounds and one is left out.
    d.SortFilesByHubs();
    EXPECT_EQ(d.files.size(), 8u);
}

// Sorting ranks the files by likes, cuts them into three bands and deals them out in turn: top,
// middle, bottom, then top again. Both extreme draws are tried for each size from 0 to 8, which
// covers the empty list and every remainder of the division by three.
TEST(UploadedData, LikesRankedOrderInterleavesThirds) {
    for (int n = 0; n <= 8; ++n) {
        SCOPED_TRACE(n);
        UploadedData d;
        for (int i = 0; i < n; ++i) d.files.push_back(File(Hub::Own, i * 10, std::to_string(i)));
        for (auto* range : {&Lowest, &Highest}) {
            UploadedData sorted = d;
            sorted.SortFilesBy3(range);
            ASSERT_EQ(static_cast<int>(sorted.files.size()), n);
            // Ranks by likes: top third, middle third, bottom third.
            const int top = n / 3 + (n % 3 > 0), middle = n / 3 + (n % 3 == 2);
            // Likes were given out as ten times the index, so the rank can be computed back. Among
            // five files, 40 likes is rank 0 and falls in the top band.
            auto band = [&](int likes) {
                int rank = n - 1 - likes / 10;
                return rank < top ? 0 : rank < top + middle ? 1 : 2;
            };
            std::multiset<int> seen;
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(band(sorted.files[i].GetLikes()), i % 3) << "position " << i;
                seen.insert(sorted.files[i].GetLikes());
            }
            EXPECT_EQ(static_cast<int>(seen.size()), n);
        }
    }
    // Five files: thirds of 2, 2 and 1, and each third is shuffled within itself.
    UploadedData d;
    // The bands are {50, 40}, {30, 20} and {10}. The lowest draw keeps each in order and deals 50,
    // 30, 10, 40, 20; the highest draw swaps both pairs. The second sort starts from the first
    // one's result, so the ranking must not depend on the incoming order.
    for (int likes : {50, 40, 30, 20, 10}) d.files.push_back(File(Hub::Own, likes, std::to_string(likes)));
    d.SortFilesBy3(Lowest);
    std::vector<int> likes;
    for (auto& f : d.files) likes.push_back(f.GetLikes());
    EXPECT_EQ(likes, (std::vector<int>{50, 30, 10, 40, 20}));
    d.SortFilesBy3(Highest);
    likes.clear();
    for (auto& f : d.files) likes.push_back(f.GetLikes());
    EXPECT_EQ(likes, (std::vector<int>{40, 20, 10, 50, 30}));
}

TEST(UploadedData, ParseAcceptsListingsAndDropsUnusableEntries) {
    const std::string good = "https://h/f/uploader/files/12_1_color/u.png";
    struct Case {
        std::string body;
        bool parses;
        size_t files;
        size_t dropped;
    };
    // A reply without a "files" array fails as a whole, while a bad entry inside the array is only
    // dropped and counted. In the last case seven entries go: a file URL, a dot segment, a NUL, a
    // name that is only an extension, a numeric url, an empty object and a bare number.
    for (const auto& c : std::vector<Case>{
             {R"({"files":[{"url":")" + good + R"(","likes":"3","dislikes":"0"}]})", true, 1, 0},
             {R"({"files":[]})", true, 0, 0},
             {R"({"files":[{"url":")" + good + R"(","likes":3,"dislikes":1.0}],"more":1})", true, 1, 0},
             {"{}", false, 0, 0},
             {R"({"files":{}})", false, 0, 0},
             {"[1,2]", false, 0, 0},
             {"not json", false, 0, 0},
             {"", false, 0, 0},
             {R"({"files":[{"url":"file:///etc/passwd"},{"url":"https://h/12_1_color/..","likes":"1"},)"
              R"({"url":"https://h/12_1_color/u\u0000.png"},{"url":"https://h//.png"},{"url":7},{},3,)"
              R"({"url":")" + good + R"("}]})",
              true, 1, 7},
         }) {
        SCOPED_TRACE(c.body);
        std::string error;
        // Starts at a value no case expects, so Parse has to write the count even when nothing was
        // dropped.
        size_t dropped = 99;
        auto d = UploadedData::Parse(c.body, {}, &error, &dropped);
        ASSERT_EQ(d != nullptr, c.parses) << error;
        if (!d) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(d->files.size(), c.files);
        EXPECT_EQ(dropped, c.dropped);
    }
    auto d = UploadedData::Parse(R"({"files":[{"url":")" + good + R"(","likes":3,"dislikes":1}]})", {});
    ASSERT_TRUE(d);
    // Counts sent as JSON numbers are turned into the same text form as those sent as strings, so
    // later code handles one type only.
    EXPECT_EQ(d->files[0].likes, "3");
    EXPECT_EQ(d->files[0].dislikes, "1");
}
