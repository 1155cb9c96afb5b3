// The report's lines: labels, rounding and units of every quantity, in report order.
#include "estimate/report.h"

#include <optional>

#include "estimate/numbers.h"

namespace estimate {

namespace {

constexpr std::optional<int> kUnrounded;

// "Label: number unit"; the label carries its ": " and the unit its leading blank.
void Value(ReportSink& sink, std::string_view label, long double quantity, std::optional<int> digit,
           std::string_view unit) {
    const std::string number = FormatNumber(digit ? RoundHalfAway(quantity, *digit) : quantity);
    std::string line;
    line.reserve(label.size() + number.size() + unit.size());
    line.append(label).append(number).append(unit);
    sink.Append(line);
}

void Blank(ReportSink& sink) { sink.Append(""); }

// Gables, windows and doors share one shape: count and one opening by size, the total, a blank.
void Section(ReportSink& sink, int count, bool ticked, std::string_view countLabel, std::string_view oneLabel,
             double one, std::string_view totalLabel, double total) {
    if (count <= 0) return;
    if (!ticked) {
        Value(sink, countLabel, count, kUnrounded, " шт");
        Value(sink, oneLabel, one, -2, " м2");
    }
    Value(sink, totalLabel, total, -2, " м2");
    Blank(sink);
}

}  // namespace

void WriteWalls(ReportSink& sink, const EstimateResult& r) {
    Value(sink, "Периметр ограждающих конструкций: ", r.Perimeter, -2, " м");
    Value(sink, "Площадь стен: ", r.WallArea, -2, " м2");
    Blank(sink);
}

void WriteGables(ReportSink& sink, const EstimateInputs& in, const EstimateResult& r) {
    Section(sink, in.FrontCount, in.FrontSChecked, "Фронтоны: ", "Площадь фронтона: ", r.GableArea,
            "Общая площадь фронтонов: ", r.GablesTotalArea);
}

void WriteWindows(ReportSink& sink, const EstimateInputs& in, const EstimateResult& r) {
    Section(sink, in.WindowCount, in.WindowSChecked, "Окна: ", "Площадь окна: ", r.WindowArea,
            "Общая площадь окон: ", r.WindowsTotalArea);
}

void WriteDoors(ReportSink& sink, const EstimateInputs& in, const EstimateResult& r) {
    Section(sink, in.DoorCount, in.DoorSChecked, "Двери: ", "Площадь двери: ", r.DoorArea,
            "Общая площадь дверей: ", r.DoorsTotalArea);
}

void WriteNetArea(ReportSink& sink, const EstimateResult& r) {
    Value(sink, "Общая площадь стен: ", r.NetWallArea, -2, " м2");
    Blank(sink);
}

void WriteBlocks(ReportSink& sink, const EstimateResult& r) {
    // The block size in metres, unrounded, joined by the Cyrillic "х".
    sink.Append("Размер блока: " + FormatNumber(r.BlockLength) + "х" + FormatNumber(r.BlockWidth) + "х" +
                FormatNumber(r.BlockHeight) + " м");
    Value(sink, "Толщина стен: ", r.WallThicknessBlocks, kUnrounded, " бл.");
    Value(sink, "Толщина раствора в кладке: ", r.JointThickness, kUnrounded, " м");
    Blank(sink);
    Value(sink, "Общее количество блоков: ", r.BlockCount, 0, " шт");
    Value(sink, "Общий вес блоков: ", r.BlocksWeight, -3, " кг");
    Value(sink, "Общий объем блоков: ", r.BlocksVolume, -3, " м3");
    Value(sink, "Количество блоков в 1 м3: ", r.BlocksPerCubicMetre, 0, " шт");
    Value(sink, "Вес 1 м3 блоков: ", r.CubicMetreWeight, -3, " кг");
    Value(sink, "Общая цена блоков: ", r.BlocksPrice, -2, " р");
    Blank(sink);
    Value(sink, "Общее количество раствора: ", r.MortarVolume, -3, " м3");
    Value(sink, "Общий вес раствора: ", r.MortarWeight, -3, " кг");
    Blank(sink);
    Value(sink, "Общий вес: ", r.TotalWeight, -3, " кг");
    Blank(sink);
    Value(sink, "Толщина стены: ", r.WallThicknessMm, -2, " мм");
    Value(sink, "Количество рядов с учетом швов: ", r.CourseCount, 0, " шт");
    Value(sink, "Количество кладочной сетки: ", r.MeshLength, -2, " м");
    Value(sink, "Оптимальная высота стен: ", r.OptimalWallHeightMm, 0, " мм");
    Value(sink, "Нагрузка на фундамент от стен: ", r.FoundationLoad, -3, " кг/см2");
    Blank(sink);
}

}  // namespace estimate
