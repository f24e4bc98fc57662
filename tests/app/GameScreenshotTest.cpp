// The game itself in a real window (under Xvfb with Mesa): its screenshot shows the level, and
// its report tells what a script would need of it.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(GameScreenshot, ShowsTheSeaLevel) {
  // A folder of this run's own: two test runs at once must not share the picture.
  const fs::path dir =
      fs::temp_directory_path() / ("rs_game_screenshot_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path png = dir / "level.png";
  const fs::path report = dir / "report.json";
  const std::string command = std::string(XVFB_RUN) + " -a -s \"-screen 0 1280x720x24\" " +
                              ROTORSTRIKE_EXE + " --windowed --scene Level1 --frames 20" +
                              " --data-dir " + (dir / "data").string() + " --screenshot " +
                              png.string() + " --report " + report.string() + " >" +
                              (dir / "out.txt").string() + " 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 3);
  ASSERT_NE(pixels, nullptr) << "no readable PNG at " << png;
  EXPECT_GE(w, 640);
  EXPECT_GE(h, 360);
  // Sky, sea, land and the HUD: a real picture has many colours, and differs top to bottom.
  std::set<unsigned> colours;
  long topBlue = 0, bottomBlue = 0;
  for (int y = 0; y < h; y += 4) {
    for (int x = 0; x < w; x += 4) {
      const unsigned char* p = pixels + (static_cast<std::size_t>(y) * w + x) * 3;
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
      (y < h / 4 ? topBlue : bottomBlue) += y < h / 4 || y > 3 * h / 4 ? p[2] : 0;
    }
  }
  stbi_image_free(pixels);
  EXPECT_GT(colours.size(), 50u);
  EXPECT_NE(topBlue, bottomBlue);

  std::ifstream in(report);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"scene\": \"Level1\""), std::string::npos) << text.substr(0, 200);
  EXPECT_NE(text.find("\"frames\": 20"), std::string::npos) << text.substr(0, 200);
  fs::remove_all(dir);
}

}  // namespace
