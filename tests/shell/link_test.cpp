/*
 * Checks the buttons that open web pages. The first test presses each one through the Link
 * behaviour and compares the opened addresses with the app's settings, while watching that store,
 * screen and log stay as they were. The second looks only at the form of the default addresses.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "tests/shell/shell_app.h"

namespace seki::testing {
namespace {

TEST(Link, EachButtonOpensItsOwnAddressEveryTimeAndChangesNothingElse) {
    ShellApp shell;
    shell.app.DefineScreen("Main", {"ClearText1"});
    shell.app.DefineScreen("About", {"Link", "SoundSensing"});
    shell.app.Open("About");
    shell.app.ClearEvents();
    const AppSettings& settings = shell.app.settings();
    // link goes to the blog, and link2 to link5 take the store addresses at indices 0 to 3.
    const std::vector<std::pair<std::string, std::string>> buttons = {
        {"link", settings.blog_address},
        {"link2", settings.sibling_store_addresses[0]},
        {"link3", settings.sibling_store_addresses[1]},
        {"link4", settings.sibling_store_addresses[2]},
        {"link5", settings.sibling_store_addresses[3]},
    };

    std::vector<std::string> expected;
    // The second round shows that a button works again after its first press.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [operation, address] : buttons) {
            shell.app.Run("Link", operation);
            expected.push_back(address);
        }
    }
    EXPECT_EQ(shell.app.urls().Opened(), expected);
    EXPECT_TRUE(shell.preferences.writes.empty());
    EXPECT_TRUE(shell.app.Events().empty());
    EXPECT_TRUE(shell.app.log().Lines().empty());
    shell.app.Frame();
    EXPECT_EQ(shell.app.director().CurrentName(), "About");
}

TEST(Link, DefaultAddressesHaveTheirFormsAndAreAllDifferent) {
    const AppSettings settings;
    EXPECT_TRUE(std::regex_match(settings.blog_address, std::regex(R"(https?://[a-z0-9.-]+/2)")));
    // The first group captures the maker part of the app id and the second the product part. The
    // sets below need one shared maker and as many products as addresses, so a repeated product
    // fails.
    const std::regex store_page(R"(https://[a-z0-9.-]+/store/apps/details\?id=com\.([a-z0-9]+)\.([a-z0-9]+))");
    std::set<std::string> products;
    std::set<std::string> makers;
    for (const auto& address : settings.sibling_store_addresses) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(address, match, store_page)) << address;
        makers.insert(match[1]);
        products.insert(match[2]);
    }
    EXPECT_EQ(makers.size(), 1u);
    EXPECT_EQ(products.size(), settings.sibling_store_addresses.size());
}

}  // namespace
}  // namespace seki::testing
