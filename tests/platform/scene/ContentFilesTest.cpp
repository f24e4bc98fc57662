// Symbolic links in the content folder: followed while they stay inside it, refused with a
// clear message when they lead out, whoever reads the file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "platform/scene/ContentFiles.h"
#include "platform/scene/ValidateContent.h"

namespace rs::test {
namespace {

namespace fs = std::filesystem;

// A content folder with five links: two to a file inside it, two to a file outside, and one to an
// outside directory. Absolute and relative targets are both covered.
class ContentLinks : public ::testing::Test {
 protected:
  ContentLinks() {
    outside.write("secret.json", R"({"entity": {"name": "Secret"}})");
    folder.write("scenes.json", R"({"scenes": []})");
    folder.write("common/Real.json", R"({"entity": {"name": "Real"}})");
    // A link can't be created in a directory that doesn't exist.
    fs::create_directories(folder.root() / "templates");
    fs::create_symlink(folder.root() / "common/Real.json", folder.root() / "templates/In.json");
    // A relative target is resolved from the directory holding the link, here templates, not from
    // the content root.
    fs::create_symlink("../common/Real.json", folder.root() / "templates/Near.json");
    fs::create_symlink(outside.root() / "secret.json", folder.root() / "templates/Out.json");
    // From templates, the first .. gives the content root and the second its parent, so the link
    // works as long as both folders share a parent directory.
    fs::create_symlink("../../" + outside.root().filename().string() + "/secret.json",
                       folder.root() / "templates/Up.json");
    // Here the link is in the middle of the path: linked/secret.json names an ordinary file, and
    // looking at the last part alone wouldn't show that it is outside.
    fs::create_directory_symlink(outside.root(), folder.root() / "linked");
  }

  ContentFolder outside;
  ContentFolder folder;
};

TEST_F(ContentLinks, LinksInsideAreReadAndLinksOutAreRefused) {
  struct Case {
    const char* path;
    bool readable;
  };
  // The folder reached through a link of its own behaves the same.
  const fs::path linkedRoot = outside.root() / "content";
  fs::create_directory_symlink(folder.root(), linkedRoot);
  for (const fs::path& root : {folder.root(), linkedRoot}) {
    const ContentFiles files(root);
    for (const Case& c : {Case{"common/Real.json", true}, Case{"templates/In.json", true},
                          Case{"templates/Near.json", true}, Case{"templates/Out.json", false},
                          Case{"templates/Up.json", false}, Case{"linked/secret.json", false}}) {
      std::string text;
      std::string error;
      EXPECT_EQ(files.read(c.path, text, error), c.readable) << root << " " << c.path;
      if (c.readable) {
        EXPECT_NE(text.find("Real"), std::string::npos) << c.path;
      } else {
        // A refused read must hand over none of the outside file's text.
        EXPECT_TRUE(text.empty()) << c.path;
        EXPECT_NE(error.find("'" + std::string(c.path) + "' leads out of the content folder"),
                  std::string::npos)
            << error;
      }
    }
  }
}

TEST_F(ContentLinks, TheContentCheckReportsALinkOut) {
  Registry registry;
  std::vector<std::string> errors;
  EXPECT_FALSE(validateContent(registry, folder.root().string(), errors));
  // The two links to files are reported, but not the linked directory. The empty scene list adds
  // no errors.
  ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
  // Line and column are 0 because the problem concerns the file as a whole and no text in it.
  EXPECT_EQ(errors[0].rfind("templates/Out.json:0:0: content file 'templates/Out.json' leads out "
                            "of the content folder",
                            0),
            0u)
      << errors[0];
  EXPECT_EQ(errors[1].rfind("templates/Up.json:0:0:", 0), 0u) << errors[1];
}

}  // namespace
}  // namespace rs::test
