// The alignment rule: where a container puts its alTop, alLeft and alClient children, worked out by
// hand for the form's own containers and for the orders of creation the form does not use.
#include "platform/align.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::TAlign;

struct Case {
    const char* name;
    platform::Rect inner;
    std::vector<platform::AlignedChild> children;
    std::vector<std::string> places;  // "left,top widthxheight", "-" where the child is not aligned
    int stackBottom;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string Text(const std::optional<platform::Rect>& place) {
    if (!place) return "-";
    return std::to_string(place->left) + "," + std::to_string(place->top) + " " +
           std::to_string(place->width) + "x" + std::to_string(place->height);
}

class AlignChildrenTest : public testing::TestWithParam<Case> {};

TEST_P(AlignChildrenTest, PlacesEachKindInTurn) {
    const Case& c = GetParam();
    const platform::Alignment alignment = platform::AlignChildren(c.inner, c.children);
    std::vector<std::string> places;
    for (const auto& place : alignment.places) places.push_back(Text(place));
    EXPECT_EQ(places, c.places);
    EXPECT_EQ(alignment.stackBottom, c.stackBottom);
}

constexpr TAlign kNone = TAlign::alNone, kTop = TAlign::alTop, kLeft = TAlign::alLeft,
                 kClient = TAlign::alClient;

INSTANTIATE_TEST_SUITE_P(
    Cases, AlignChildrenTest,
    testing::Values(
        // The form: the input panel 389 wide at the left, the report's box the remaining 828 - 389 = 439.
        Case{"form",
             {0, 0, 828, 567},
             {{kLeft, 389, 567}, {kClient, 439, 567}},
             {"0,0 389x567", "389,0 439x567"},
             0},
        // The input panel, padding 5: 389 - 10 = 379 wide; groups of 125 and 265 stacked from 5.
        Case{"input_panel",
             {5, 5, 379, 557},
             {{kTop, 379, 125}, {kTop, 379, 265}, {kTop, 379, 42}},
             {"5,5 379x125", "5,130 379x265", "5,395 379x42"},
             437},
        // The report's box, padding 0, 5, 5, 5: the rich edit fills 434 x 557.
        Case{"report_box", {0, 5, 434, 557}, {{kClient, 434, 557}}, {"0,5 434x557"}, 5},
        // An alLeft child made before an alTop one still goes below the stack: the stack comes first.
        Case{"left_made_before_top",
             {0, 0, 300, 200},
             {{kLeft, 50, 10}, {kTop, 80, 30}, {kClient, 1, 1}, {kTop, 80, 20}},
             {"0,50 50x150", "0,0 300x30", "50,50 250x150", "0,30 300x20"},
             50},
        // A scroll box's alClient child goes below its stacked children: 5 + 40 + 40 = 85, 205 - 85 = 120.
        Case{"client_below_stack_in_scroll_box",
             {5, 5, 100, 200},
             {{kTop, 100, 40}, {kClient, 100, 100}, {kTop, 100, 40}},
             {"5,5 100x40", "5,85 100x120", "5,45 100x40"},
             85},
        // A stack taller than the room leaves the alClient and alLeft children no height, never less.
        Case{"stack_taller_than_room",
             {0, 0, 100, 50},
             {{kTop, 100, 40}, {kTop, 100, 40}, {kLeft, 30, 10}, {kClient, 10, 10}},
             {"0,0 100x40", "0,40 100x40", "0,80 30x0", "30,80 70x0"},
             80},
        // alLeft children side by side; wider than the room, the alClient child gets no width.
        Case{"lefts_wider_than_room",
             {0, 0, 100, 60},
             {{kLeft, 60, 1}, {kLeft, 60, 1}, {kClient, 5, 5}},
             {"0,0 60x60", "60,0 60x60", "120,0 0x60"},
             0},
        // Two alClient children share what is left; alNone children are the backend's to place.
        Case{"two_clients_and_unaligned",
             {10, 20, 200, 100},
             {{kNone, 7, 7}, {kClient, 1, 1}, {kClient, 2, 2}},
             {"-", "10,20 200x100", "10,20 200x100"},
             20},
        // A negative size counts as 0: the next child starts where the negative one does, and the
        // alClient child stays inside the container (0 + 100 wide, not -30 + 130).
        Case{"left_of_negative_width",
             {0, 0, 100, 60},
             {{kLeft, -30, 5}, {kLeft, 20, 5}, {kClient, 5, 5}},
             {"0,0 0x60", "0,0 20x60", "20,0 80x60"},
             0},
        // Likewise a stacked child of height -40: the stack does not climb, and what follows gets the
        // full height below the 10-pixel child (60 - 10 = 50).
        Case{"top_of_negative_height",
             {0, 0, 100, 60},
             {{kTop, 100, -40}, {kTop, 100, 10}, {kLeft, 30, 5}, {kClient, 5, 5}},
             {"0,0 100x0", "0,0 100x10", "0,10 30x50", "30,10 70x50"},
             10},
        // Padding wider than the container: no negative width.
        Case{"padding_wider_than_container", {5, 5, -3, 0}, {{kTop, 1, 10}}, {"5,5 0x10"}, 15},
        Case{"no_children", {5, 5, 100, 100}, {}, {}, 5}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
