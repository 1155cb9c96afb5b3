// The two records of one estimate run: what it reads from the window and what it computes.
#pragma once

#include <string>

namespace estimate {

// Every value a run takes from the window, as the window shows it. The initial values are the
// window's start-up values (the block fields as catalogue row 1 fills them), so the report tool
// and the window start from the same place.
struct EstimateInputs {
    std::string BuildingLength = "7";
    std::string BuildingWidth = "8";
    std::string CornerHeight = "3";
    std::string TotalWallArea = "0";
    bool SChecked = false;

    int FrontCount = 0;
    std::string FrontWidth = "0";
    std::string FrontLong = "0";
    std::string FrontS = "0";
    bool FrontSChecked = false;

    int WindowCount = 0;
    std::string WindowHeight = "0";
    std::string WindowWidth = "0";
    std::string WindowS = "0";
    bool WindowSChecked = false;

    int DoorCount = 0;
    std::string DoorHeight = "0";
    std::string DoorWidth = "0";
    std::string DoorS = "0";
    bool DoorSChecked = false;

    std::string WallThickness = "0,5";
    std::string SolutionThickness = "10";

    std::string BrickLong = "600";
    std::string BrickWidth = "200";
    std::string BrickHeight = "300";
    std::string BrickWeight = "11.7";
    std::string BrickPrice = "0";

    int MasonrymeshIndex = 5;

    bool operator==(const EstimateInputs&) const = default;
};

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
