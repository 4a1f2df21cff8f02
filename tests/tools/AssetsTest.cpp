// The two committed deal assets: strict format, enough distinct deals, and made by the recorded
// command (their first deals are what `solitaire-cli make-deals` gives for the recorded seeds).
// Their strict format and every stored solution are checked by the CTest tests deals_draw_one_replay
// and deals_draw_three_replay (solitaire-cli verify-deals).

#include "tools/SolitaireCli.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace solitaire {
namespace {

struct Asset {
  const char* file;
  const char* draw;
  const char* seed;  // the seed the asset was made with (see the README)
};

const Asset ASSETS[] = {{"deals-draw-one.txt", "1", "1"}, {"deals-draw-three.txt", "3", "3"}};
constexpr std::size_t MIN_DEALS = 1000;

std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(DealAssets, HoldEnoughDistinctDealsMadeByTheRecordedCommand) {
  for (const Asset& asset : ASSETS) {
    SCOPED_TRACE(asset.file);
    std::string text = Read(std::string(SOLITAIRE_DATA_DIR) + "/" + asset.file);
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(text.back(), '\n');
    std::set<std::string> cardLines;
    std::size_t lines = 0;
    for (std::size_t start = 0; start < text.size(); ++lines) {
      std::size_t end = text.find('\n', start);
      ASSERT_NE(end, std::string::npos);
      ASSERT_GT(end, start);
      EXPECT_EQ(text[end - 1], '\r') << "line " << lines + 1;
      if (lines % 2 == 0) cardLines.insert(text.substr(start, end - start));
      start = end + 1;
    }
    EXPECT_EQ(lines % 2, 0u);
    EXPECT_GE(lines / 2, MIN_DEALS);
    EXPECT_EQ(cardLines.size(), lines / 2);  // no deal twice

    std::ostringstream made, err;
    ASSERT_EQ(SolitaireCli::Run({"make-deals", "--draw", asset.draw, "--count", "2", "--seed", asset.seed}, made, err),
              0);
    EXPECT_EQ(text.substr(0, made.str().size()), made.str());
  }
}

}  // namespace
}  // namespace solitaire
