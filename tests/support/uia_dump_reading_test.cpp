#include "uia_dump_reading.h"

#include <gtest/gtest.h>

namespace velmora::test_support {
namespace {

// As uia_dump.exe prints a window under Wine: the client and the window first, a line
// whose call failed, escapes in a name and a value, and the count last.
constexpr const char* kTreeDump = "client: CUIAutomation\r\n"
                                  "hwnd 000000000001006A class=\"Qt692QWindowIcon\" title=\"Paso 1\" foreground\r\n"
                                  "WM_GETOBJECT(UiaRootObjectId): the window returns a provider\r\n"
                                  "Window \"Paso 1\" description=\"Elija \\\"cinco\\\"\" id=\"TForm3esp\" focusable\r\n"
                                  "  CheckBox \"a\" id=\"TForm3esp.CheckBox1\" toggle=off focusable focused\r\n"
                                  "  Edit \"Descriptor a\" id=\"TForm3esp.Edit1\" value=\"uno\\ndos\" culture=es-ES\r\n"
                                  "    Text <no name> id=\"TForm3esp.Edit1.QWidgetLineControl\"\r\n"
                                  "  <type 0x80004005> \"lost\"\r\n"
                                  "  <navigation failed: 0x80004005>\r\n"
                                  "4 elements under the window\r\n";

TEST(UiaDumpReading, ReadsEveryElementWithItsDepthNameAndProperties)
{
    const std::vector<UiaElement> tree = readTree(kTreeDump);
    ASSERT_EQ(tree.size(), 4u) << "the client, the window's handle, failures and the count are no elements";

    EXPECT_EQ(tree[0].depth, 0);
    EXPECT_EQ(tree[0].type, "Window");
    EXPECT_EQ(tree[0].name, "Paso 1");
    EXPECT_EQ(tree[0].property("description"), "Elija \"cinco\"");
    EXPECT_EQ(tree[0].objectName(), "TForm3esp");

    EXPECT_EQ(tree[1].depth, 1);
    EXPECT_EQ(tree[1].objectName(), "CheckBox1");
    EXPECT_EQ(tree[1].property("toggle"), "off");
    EXPECT_TRUE(tree[1].flag("focused"));
    EXPECT_TRUE(tree[1].flag("focusable"));
    EXPECT_FALSE(tree[1].flag("selected"));

    EXPECT_EQ(tree[2].property("value"), "uno\ndos");
    EXPECT_EQ(tree[2].property("culture"), "es-ES");
    EXPECT_EQ(tree[2].property("help"), "");

    EXPECT_EQ(tree[3].depth, 2);
    EXPECT_EQ(tree[3].name, "");
    EXPECT_EQ(tree[3].objectName(), "QWidgetLineControl");
}

TEST(UiaDumpReading, FindsTheOneFocusedElementOrNone)
{
    const std::optional<UiaElement> focused = readFocus(
        "client: CUIAutomation\n"
        "focus: Button \"Submit\" id=\"TForm3.Button1\" focusable focused\n"
        "  in: Window \"Step 1\" id=\"TForm3\" focusable\n");
    ASSERT_TRUE(focused.has_value());
    EXPECT_EQ(focused->objectName(), "Button1");

    EXPECT_FALSE(readFocus("focus: no element of the window has the keyboard focus\n").has_value());
    EXPECT_FALSE(readFocus("focus: Button \"a\" focused\nfocus: Button \"b\" focused\n").has_value())
        << "two elements that both claim the focus are no answer";
}

TEST(UiaDumpReading, AnUnclosedQuoteIsNoElement)
{
    EXPECT_FALSE(readElementLine("Button \"Submit").has_value());
    EXPECT_FALSE(readElementLine("Button \"Submit\" help=\"half").has_value());
    EXPECT_FALSE(readElementLine(" Button \"odd indent\"").has_value());
}

} // namespace
} // namespace velmora::test_support
