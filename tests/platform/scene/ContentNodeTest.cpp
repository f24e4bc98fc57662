/*
 * Checks that parsed content keeps what later error messages need: the order of members, the kind
 * of each value, and the line and column of keys and values, counted from 1. Text goes through one
 * parse call that fills a root node or adds to an error list, and its result says which to look
 * at. Malformed or too deeply nested text must end in an error, never in a crash.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/ContentNode.h"

namespace rs {
namespace {

TEST(ContentNode, KeepsOrderPositionsAndAcceptsComments) {
  const std::string text =
      "{\n"
      "  // tuning: cruise speed\n"
      "  \"speed\": 30,\n"
      "  \"name\": \"Gazzel\", /* kept */ \"ratio\": 0.5,\n"
      "  \"list\": [1, [2]]\n"
      "}\n";
  ContentNode root;
  ContentErrors errors;
  ASSERT_TRUE(parseContent(text, "a.json", root, errors));
  ASSERT_EQ(root.members.size(), 4u);
  EXPECT_EQ(root.members[0].key, "speed");
  EXPECT_EQ(root.members[0].keyPos.line, 3);
  EXPECT_EQ(root.members[0].keyPos.column, 3);
  EXPECT_EQ(root.members[0].value.kind, ContentNode::Kind::Int);
  EXPECT_EQ(root.members[1].key, "name");
  EXPECT_EQ(root.members[2].keyPos.line, 4);
  EXPECT_EQ(root.find("ratio")->kind, ContentNode::Kind::Float);
  // The second item is itself a list, and its first item is the 2.
  EXPECT_EQ(root.find("list")->items[1].items[0].integer, 2);
  EXPECT_EQ(root.find("list")->pos.line, 5);
}

TEST(ContentNode, ValuesArePlacedAtTheirFirstCharacter) {
  // Errors about a value point where it starts, whatever the reader had to look past.
  struct Case {
    const char* text;
    int column;
  };
  // Six characters precede each value of v, hence column 7. The string with escapes takes 8
  // characters of text for a value of 4, so its start can't be found by counting back the value's
  // length.
  for (const Case& c : {Case{R"({"v": 300000})", 7}, Case{R"({"v": -1.5e3, "w": 0})", 7},
                        Case{R"({"v": "a\"b\\", "w": 0})", 7}, Case{R"({"v": ""})", 7},
                        Case{R"({"v": false})", 7}, Case{R"({"v": null})", 7},
                        Case{R"({"v": [1, 22]})", 7}, Case{"42", 1}, Case{R"("top")", 1}}) {
    ContentNode root;
    ContentErrors errors;
    ASSERT_TRUE(parseContent(c.text, "a.json", root, errors)) << c.text;
    // A bare value at the top is the root itself, with no member to look up.
    const ContentNode& v = root.isObject() ? *root.find("v") : root;
    EXPECT_EQ(v.pos.line, 1) << c.text;
    EXPECT_EQ(v.pos.column, c.column) << c.text;
  }
  ContentNode root;
  ContentErrors errors;
  ASSERT_TRUE(parseContent("{\"v\": [1,\n    22]}", "a.json", root, errors));
  EXPECT_EQ(root.find("v")->items[1].pos.line, 2);
  EXPECT_EQ(root.find("v")->items[1].pos.column, 5);
}

TEST(ContentNode, MalformedTextNamesLineAndColumn) {
  struct Case {
    const char* text;
    int line;
  };
  for (const Case& c : {Case{"{\n  \"a\": 1,\n  \"b\" 2\n}", 3}, Case{"{\n\"a\": [1, 2\n", 3},
                        Case{"", 1}, Case{"{\"a\": tru}", 1}}) {
    ContentNode root;
    ContentErrors errors;
    EXPECT_FALSE(parseContent(c.text, "bad.json", root, errors)) << c.text;
    // One error and no more: parsing stops at the first fault.
    ASSERT_EQ(errors.size(), 1u) << c.text;
    const std::string line = errors.list()[0].text();
    EXPECT_EQ(line.rfind("bad.json:" + std::to_string(c.line) + ":", 0), 0u) << line;
    EXPECT_NE(line.find("malformed file"), std::string::npos) << line;
  }
}

TEST(ContentNode, RefusesDeepNestingWithoutCrashing) {
  // The brackets match, so depth is the one reason to refuse this text. Without a limit, a parser
  // that calls itself for each level could run out of stack.
  const std::string text = std::string(100000, '[') + std::string(100000, ']');
  ContentNode root;
  ContentErrors errors;
  EXPECT_FALSE(parseContent(text, "deep.json", root, errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.list()[0].message.find("nesting"), std::string::npos);
}

}  // namespace
}  // namespace rs
