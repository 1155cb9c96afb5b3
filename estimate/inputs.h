// The two records of one estimate run: what it reads from the window and what it computes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "estimate/inputtable.h"

namespace estimate {

// Every value a run takes from the window, as the window shows it. The initial values are the
// window's start-up values, so the report tool and the window start from the same place.
struct EstimateInputs {
    std::string BuildingLength{StartUp("BuildingLength")};
    std::string BuildingWidth{StartUp("BuildingWidth")};
    std::string CornerHeight{StartUp("CornerHeight")};
    std::string TotalWallArea{StartUp("TotalWallArea")};
    bool SChecked = StartUp("SChecked") == "1";

    int FrontCount = StartUpNumber("FrontCount");
    std::string FrontWidth{StartUp("FrontWidth")};
    std::string FrontLong{StartUp("FrontLong")};
    std::string FrontS{StartUp("FrontS")};
    bool FrontSChecked = StartUp("FrontSChecked") == "1";

    int WindowCount = StartUpNumber("WindowCount");
    std::string WindowHeight{StartUp("WindowHeight")};
    std::string WindowWidth{StartUp("WindowWidth")};
    std::string WindowS{StartUp("WindowS")};
    bool WindowSChecked = StartUp("WindowSChecked") == "1";

    int DoorCount = StartUpNumber("DoorCount");
    std::string DoorHeight{StartUp("DoorHeight")};
    std::string DoorWidth{StartUp("DoorWidth")};
    std::string DoorS{StartUp("DoorS")};
    bool DoorSChecked = StartUp("DoorSChecked") == "1";

    std::string WallThickness{StartUp("WallThickness")};
    std::string SolutionThickness{StartUp("SolutionThickness")};

    std::string BrickLong{StartUp("BrickLong")};
    std::string BrickWidth{StartUp("BrickWidth")};
    std::string BrickHeight{StartUp("BrickHeight")};
    std::string BrickWeight{StartUp("BrickWeight")};
    std::string BrickPrice{StartUp("BrickPrice")};

    int MasonrymeshIndex = StartUpNumber("MasonrymeshIndex");

    bool operator==(const EstimateInputs&) const = default;
};

// Where each row of the inputs' table is kept in EstimateInputs, in the table's order. The lists whose
// choice only fills fields (Brick, Window, Door) are kept nowhere.
struct InputMember {
    std::string_view name;
    std::string EstimateInputs::*text = nullptr;
    int EstimateInputs::*number = nullptr;
    bool EstimateInputs::*tick = nullptr;

    constexpr InputMember(std::string_view n) : name(n) {}
    constexpr InputMember(std::string_view n, std::string EstimateInputs::*m) : name(n), text(m) {}
    constexpr InputMember(std::string_view n, int EstimateInputs::*m) : name(n), number(m) {}
    constexpr InputMember(std::string_view n, bool EstimateInputs::*m) : name(n), tick(m) {}
};

using E = EstimateInputs;
inline constexpr std::array<InputMember, kInputs.size()> kInputMembers{{
    {"BuildingLength", &E::BuildingLength}, {"BuildingWidth", &E::BuildingWidth},
    {"CornerHeight", &E::CornerHeight},     {"SChecked", &E::SChecked},
    {"TotalWallArea", &E::TotalWallArea},   {"Brick"},
    {"BrickLong", &E::BrickLong},           {"BrickWidth", &E::BrickWidth},
    {"BrickHeight", &E::BrickHeight},       {"BrickWeight", &E::BrickWeight},
    {"BrickPrice", &E::BrickPrice},         {"WallThickness", &E::WallThickness},
    {"SolutionThickness", &E::SolutionThickness}, {"MasonrymeshIndex", &E::MasonrymeshIndex},
    {"FrontCount", &E::FrontCount},         {"FrontWidth", &E::FrontWidth},
    {"FrontLong", &E::FrontLong},           {"FrontSChecked", &E::FrontSChecked},
    {"FrontS", &E::FrontS},                 {"WindowCount", &E::WindowCount},
    {"Window"},                             {"WindowWidth", &E::WindowWidth},
    {"WindowHeight", &E::WindowHeight},     {"WindowSChecked", &E::WindowSChecked},
    {"WindowS", &E::WindowS},               {"DoorCount", &E::DoorCount},
    {"Door"},                               {"DoorWidth", &E::DoorWidth},
    {"DoorHeight", &E::DoorHeight},         {"DoorSChecked", &E::DoorSChecked},
    {"DoorS", &E::DoorS},
}};
static_assert(BoundInOrder(kInputMembers), "every input is kept, in the table's order");

// Keeps an allowed value of row `i` in `in` (a list that only fills fields keeps nothing).
void Keep(EstimateInputs& in, std::size_t i, std::string_view value);

// Every quantity of the estimate, each stored as a double.
struct EstimateResult {
    double Perimeter = 0;
    double WallArea = 0;
    double WallHeight = 0;
    double GableArea = 0;
    double GablesTotalArea = 0;
    double WindowArea = 0;
    double WindowsTotalArea = 0;
    double DoorArea = 0;
    double DoorsTotalArea = 0;
    double NetWallArea = 0;
    double WallThicknessBlocks = 0;
    double JointThickness = 0;
    double BlockLength = 0;
    double BlockWidth = 0;
    double BlockHeight = 0;
    double BlockWeight = 0;
    double BlockPrice = 0;
    double BlockFace = 0;
    double MortarPerBlock = 0;
    double BlockCount = 0;
    double BlocksWeight = 0;
    double BlocksPrice = 0;
    double MortarVolume = 0;
    double MortarWeight = 0;
    double TotalWeight = 0;
    double WallThicknessMm = 0;
    double BlocksVolume = 0;
    double BlocksPerCubicMetre = 0;
    double CubicMetreWeight = 0;
    double CourseCount = 0;
    double OptimalWallHeightMm = 0;
    double MeshDivisor = 0;
    double MeshLength = 0;
    double FoundationLoad = 0;
};

}  // namespace estimate
