// The report's lines: labels, rounding and units of every quantity, in report order.
#include "estimate/report.h"

#include <optional>

#include "estimate/numbers.h"

namespace estimate {

namespace {

// An empty optional, kept apart from digit 0, which rounds to a whole number.
constexpr std::optional<int> kUnrounded;

// "Label: number unit"; the label carries its ": " and the unit its leading blank.
void Value(ReportSink& sink, std::string_view label, std::string_view name, numeric::Extended quantity,
           std::optional<int> digit, std::string_view unit) {
    // A digit of -2 turns 12.346 into 12.35: 1234.6 plus 0.5 is cut to 1235, then scaled back.
    // FormatNumber drops trailing zeros, so 12.5 is not padded to 12.50. Rounding raises an error
    // for NaN or infinity before this line reaches the sink, while an unrounded quantity is
    // written as NAN or INF.
    const std::string number = FormatNumber(digit ? RoundHalfAway(quantity, *digit) : quantity);
    // The sink gets the same string under the name as in the line, so the two cannot differ.
    sink.Number(name, number);
    std::string line;
    line.reserve(label.size() + number.size() + unit.size());
    line.append(label).append(number).append(unit);
    sink.Append(line);
}

void Blank(ReportSink& sink) { sink.Append(""); }

// A line's label and the name its number goes under.
struct Quantity {
    std::string_view label, name;
};

// Gables, windows and doors share one shape: count and one opening by size, the total, a blank.
void Section(ReportSink& sink, int count, bool ticked, Quantity countLine, Quantity oneLine, double one,
             Quantity totalLine, double total) {
    // A count of zero or below drops the whole section, its closing blank included, so no double
    // blank appears in the report.
    if (count <= 0) return;
    // A ticked section shows only its total. The count still decides above whether the section
    // appears at all.
    if (!ticked) {
        Value(sink, countLine.label, countLine.name, count, kUnrounded, " шт");
        Value(sink, oneLine.label, oneLine.name, one, -2, " м2");
    }
    Value(sink, totalLine.label, totalLine.name, total, -2, " м2");
    Blank(sink);
}

}  // namespace

void WriteWalls(ReportSink& sink, const EstimateResult& r) {
    Value(sink, "Периметр ограждающих конструкций: ", "Perimeter", r.Perimeter, -2, " м");
    Value(sink, "Площадь стен: ", "WallArea", r.WallArea, -2, " м2");
    Blank(sink);
}

void WriteGables(ReportSink& sink, const EstimateInputs& in, const EstimateResult& r) {
    // The braces pair each label with its name, in the order of Quantity's members.
    Section(sink, in.FrontCount, in.FrontSChecked, {"Фронтоны: ", "FrontCount"},
            {"Площадь фронтона: ", "GableArea"}, r.GableArea,
            {"Общая площадь фронтонов: ", "GablesTotalArea"}, r.GablesTotalArea);
}

void WriteWindows(ReportSink& sink, const EstimateInputs& in, const EstimateResult& r) {
    Section(sink, in.WindowCount, in.WindowSChecked, {"Окна: ", "WindowCount"},
            {"Площадь окна: ", "WindowArea"}, r.WindowArea, {"Общая площадь окон: ", "WindowsTotalArea"},
            r.WindowsTotalArea);
}

void WriteDoors(ReportSink& sink, const EstimateInputs& in, const EstimateResult& r) {
    Section(sink, in.DoorCount, in.DoorSChecked, {"Двери: ", "DoorCount"}, {"Площадь двери: ", "DoorArea"},
            r.DoorArea, {"Общая площадь дверей: ", "DoorsTotalArea"}, r.DoorsTotalArea);
}

void WriteNetArea(ReportSink& sink, const EstimateResult& r) {
    Value(sink, "Общая площадь стен: ", "NetWallArea", r.NetWallArea, -2, " м2");
    Blank(sink);
}

void WriteBlocks(ReportSink& sink, const EstimateResult& r) {
    // The block size in metres, unrounded, joined by the Cyrillic "х".
    const std::string length = FormatNumber(r.BlockLength), width = FormatNumber(r.BlockWidth),
                      height = FormatNumber(r.BlockHeight);
    // Value handles one number per line, so the three sizes are sent by hand, each under its own
    // name, before the joined line. They stay unrounded because two decimals would turn 0.188 into
    // 0.19.
    sink.Number("BlockLength", length);
    sink.Number("BlockWidth", width);
    sink.Number("BlockHeight", height);
    sink.Append("Размер блока: " + length + "х" + width + "х" + height + " м");
    // Rounding to a whole number would turn a wall of 0.5 blocks into 1, and two decimals would
    // turn a joint of 0.007 into 0.01, so both are written unrounded.
    Value(sink, "Толщина стен: ", "WallThicknessBlocks", r.WallThicknessBlocks, kUnrounded, " бл.");
    Value(sink, "Толщина раствора в кладке: ", "JointThickness", r.JointThickness, kUnrounded, " м");
    Blank(sink);
    // Rounding touches only the printed text, since r is const: a count of 1234.4 prints as 1234
    // and keeps its fraction in the result. Multiplying printed figures may therefore not give the
    // printed totals exactly.
    Value(sink, "Общее количество блоков: ", "BlockCount", r.BlockCount, 0, " шт");
    Value(sink, "Общий вес блоков: ", "BlocksWeight", r.BlocksWeight, -3, " кг");
    Value(sink, "Общий объем блоков: ", "BlocksVolume", r.BlocksVolume, -3, " м3");
    Value(sink, "Количество блоков в 1 м3: ", "BlocksPerCubicMetre", r.BlocksPerCubicMetre, 0, " шт");
    Value(sink, "Вес 1 м3 блоков: ", "CubicMetreWeight", r.CubicMetreWeight, -3, " кг");
    Value(sink, "Общая цена блоков: ", "BlocksPrice", r.BlocksPrice, -2, " р");
    Blank(sink);
    Value(sink, "Общее количество раствора: ", "MortarVolume", r.MortarVolume, -3, " м3");
    Value(sink, "Общий вес раствора: ", "MortarWeight", r.MortarWeight, -3, " кг");
    Blank(sink);
    Value(sink, "Общий вес: ", "TotalWeight", r.TotalWeight, -3, " кг");
    Blank(sink);
    Value(sink, "Толщина стены: ", "WallThicknessMm", r.WallThicknessMm, -2, " мм");
    Value(sink, "Количество рядов с учетом швов: ", "CourseCount", r.CourseCount, 0, " шт");
    Value(sink, "Количество кладочной сетки: ", "MeshLength", r.MeshLength, -2, " м");
    Value(sink, "Оптимальная высота стен: ", "OptimalWallHeightMm", r.OptimalWallHeightMm, 0, " мм");
    // Three decimals keep small loads readable: 0.634 would show as 0.63 with two.
    Value(sink, "Нагрузка на фундамент от стен: ", "FoundationLoad", r.FoundationLoad, -3, " кг/см2");
    Blank(sink);
}

}  // namespace estimate
