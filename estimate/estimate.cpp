// The estimate's formulas, each evaluated in extended precision in the written order and stored as a
// double; computing and writing are interleaved so that a failing step leaves the lines before it.
#include "estimate/estimate.h"

#include "estimate/numbers.h"
#include "numeric/formatsettings.h"
#include "numeric/fpu.h"

namespace estimate {

using numeric::X;

namespace {

// The program's double constant nearest to 0.001, widened exactly.
constexpr double kMilli = 0.001;
constexpr double kMortarDensity = 1900;  // kg per cubic metre

// One optional section: the one-opening area times the count, or the typed total.
void Openings(int count, bool ticked, const std::string& total, X oneArea, double& area, double& totalArea) {
    area = oneArea.Store();
    totalArea = (X(area) * count).Store();
    if (count > 0 && ticked) totalArea = ReadDecimal(total);
}

}  // namespace

EstimateResult RunEstimate(const EstimateInputs& in, ReportSink& sink) {
    const numeric::DecimalSeparatorScope separator('.');
    EstimateResult r;

    const double b = ReadDecimal(in.BuildingLength);
    const double a = ReadDecimal(in.BuildingWidth);
    const double h = ReadDecimal(in.CornerHeight);
    const double S = ReadDecimal(in.TotalWallArea);
    r.Perimeter = ((X(a) + b) * 2).Store();
    r.WallArea = (X(r.Perimeter) * h).Store();
    r.WallHeight = h;
    if (in.SChecked) r.Perimeter = r.WallArea = r.WallHeight = 0;
    sink.Clear();
    WriteWalls(sink, r);

    {
        const double w = ReadDecimal(in.FrontWidth);
        const double l = ReadDecimal(in.FrontLong);
        Openings(in.FrontCount, in.FrontSChecked, in.FrontS, (X(0.5) * w) * l, r.GableArea, r.GablesTotalArea);
        WriteGables(sink, in, r);
    }
    Openings(in.WindowCount, in.WindowSChecked, in.WindowS,
             X(ReadDecimal(in.WindowHeight)) * ReadDecimal(in.WindowWidth), r.WindowArea, r.WindowsTotalArea);
    WriteWindows(sink, in, r);
    Openings(in.DoorCount, in.DoorSChecked, in.DoorS, X(ReadDecimal(in.DoorHeight)) * ReadDecimal(in.DoorWidth),
             r.DoorArea, r.DoorsTotalArea);
    WriteDoors(sink, in, r);

    // In total-area mode the gables are not part of the sum, although their lines are written.
    r.NetWallArea = in.SChecked ? (X(S) - r.WindowsTotalArea - r.DoorsTotalArea).Store()
                                : (((X(r.Perimeter) * r.WallHeight) + r.GablesTotalArea) - r.WindowsTotalArea -
                                   r.DoorsTotalArea)
                                      .Store();
    WriteNetArea(sink, r);

    // The block stage computes everything before it writes a line.
    const double t = r.WallThicknessBlocks = ReadDecimal(in.WallThickness);
    const double j = r.JointThickness = (X(ReadDecimal(in.SolutionThickness)) * kMilli).Store();
    const double L = r.BlockLength = (X(ReadDecimal(in.BrickLong)) * kMilli).Store();
    const double W = r.BlockWidth = (X(ReadDecimal(in.BrickWidth)) * kMilli).Store();
    const double H = r.BlockHeight = (X(ReadDecimal(in.BrickHeight)) * kMilli).Store();
    const double m = r.BlockWeight = ReadDecimal(in.BrickWeight);
    const double c = r.BlockPrice = ReadDecimal(in.BrickPrice);

    // Block face widened by one bed and one head joint; each bracket is stored before the sum.
    const double face = (X(L) * H).Store();
    const double joints = ((X(L) * j) + (X(H) * j)).Store();
    r.BlockFace = (X(face) + joints).Store();
    // Bed joint, head joint, and the block's share of the 2t - 1 joints between 2t layers.
    r.MortarPerBlock =
        ((((X(L) * j) * W) + ((X(H) * j) * W)) + (((X(2) * t) - 1) / (X(2) * t)) * ((X(L) * j) * H)).Store();
    r.BlockCount = numeric::fpu::Store(RoundHalfAway(((X(r.NetWallArea) / r.BlockFace) * (X(2) * t)).value(), 0));
    r.BlocksWeight = (X(m) * r.BlockCount).Store();
    r.BlocksPrice = (X(c) * r.BlockCount).Store();
    r.MortarVolume = (X(r.MortarPerBlock) * r.BlockCount).Store();
    r.MortarWeight = (X(kMortarDensity) * r.MortarVolume).Store();
    r.TotalWeight = (X(r.BlocksWeight) + r.MortarWeight).Store();
    r.WallThicknessMm = (((((X(2) * t) - 1) * j) * 1000) + (((X(t) * W) * 2) * 1000)).Store();
    r.BlocksVolume = (((X(L) * W) * H) * r.BlockCount).Store();
    r.BlocksPerCubicMetre = numeric::fpu::Store(RoundHalfAway((X(1) / ((X(L) * W) * H)).value(), 0));
    r.CubicMetreWeight = (X(r.BlocksPerCubicMetre) * m).Store();
    r.CourseCount = (X(r.WallHeight) / (X(H) + j)).Store();
    // From the unrounded course count: the height itself in millimetres, up to rounding.
    r.OptimalWallHeightMm = (((X(H) * 1000) + (X(j) * 1000)) * r.CourseCount).Store();
    r.MeshDivisor = in.MasonrymeshIndex + 1;
    if (in.SChecked) {
        r.FoundationLoad = 0;
        r.MeshLength = 0;
    } else {
        // Millimetres times metres times 10 gives square centimetres.
        r.FoundationLoad = (X(r.TotalWeight) / ((X(r.WallThicknessMm) * r.Perimeter) * 10)).Store();
        r.MeshLength = ((X(r.Perimeter) * r.CourseCount) / r.MeshDivisor).Store();
    }
    WriteBlocks(sink, r);
    return r;
}

}  // namespace estimate
