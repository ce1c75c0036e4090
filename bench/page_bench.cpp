// SPDX-License-Identifier: MIT
// Drawing one calendar page onto the real image canvas, alone and followed by
// BMP or PNG encoding, in process. Names are DrawPage/<year>,
// DrawAndEncodeBmp/<year> and DrawAndEncodePng/<year>.
// DrawPageAtScale/<s> draws February 2008 for a screen or printer with s
// device pixels per window pixel (1, 2 for 200 %, 3.125 for 300 dpi).
// SaveYear/<how> saves twelve pages into a fresh folder on the disk.
// DrawPageInLanguage/<locale> draws February 2008 in a locale's language,
// its first weekday and ISO week numbers (against DrawPage/2008);
// PageTextsOfLocale/<locale> turns the locale into the page's texts, once a run.
// DrawYearSheet/<size> draws 2027's sheet on the image canvas, as a picture of
// its own size or on A4 on its side; YearSheetPdf/a4 makes the PDF of it
// against MonthsPdf/2, two months' pages in one PDF; DrawPageWithMiniMonths
// draws February 2026 with January and March small (against DrawPage/2008).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "file_formats.h"
#include "image_canvas.h"
#include "month_page.h"
#include "page_locale.h"
#include "year_sheet.h"

namespace {

// The engine's answer costs a few nanoseconds of the page's time. The year
// changes the title's text, nothing else, so the time should not depend on it.
void DrawPage(benchmark::State& state, int32_t year, int32_t month) {
  ImageCanvas canvas(kPageWidth, kPageHeight);
  for (auto _ : state) {
    DrawMonth({year, month}, canvas);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}

void DrawPageAtScale(benchmark::State& state, double scale) {
  ImageCanvas canvas(kPageWidth, kPageHeight, scale);
  for (auto _ : state) {
    DrawMonth({2008, 2}, canvas);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}

void DrawAndEncodeBmp(benchmark::State& state, int32_t year, int32_t month) {
  ImageCanvas canvas(kPageWidth, kPageHeight);
  for (auto _ : state) {
    DrawMonth({year, month}, canvas);
    const QByteArray bytes = EncodeBmp(canvas.Image());
    benchmark::DoNotOptimize(bytes.constData());
  }
  state.SetBytesProcessed(state.iterations() * 594506);  // one 561 x 353 24-bit BMP
}

void DrawAndEncodePng(benchmark::State& state, int32_t year, int32_t month) {
  ImageCanvas canvas(kPageWidth, kPageHeight);
  for (auto _ : state) {
    DrawMonth({year, month}, canvas);
    const QByteArray bytes = EncodePng(canvas.Image());
    benchmark::DoNotOptimize(bytes.constData());
  }
}

// A year of pages, each synced to the disk before it is in place: one SaveFile
// call per page (a wait on the disk each) against one SaveFiles call.
void SaveYear(benchmark::State& state, bool oneCall) {
  QTemporaryDir dir;
  ImageCanvas canvas(kPageWidth, kPageHeight);
  DrawMonth({2008, 2}, canvas);
  const QByteArray bytes = EncodeBmp(canvas.Image());
  std::vector<FileToSave> files;
  for (int month = 1; month <= 12; ++month) {
    files.push_back({dir.filePath(QString("2008-%1.bmp").arg(month)).toStdString(), bytes});
  }
  for (auto _ : state) {
    if (oneCall) {
      SaveFiles(files);
    } else {
      for (const FileToSave& file : files) SaveFile(file.bytes, file.name);
    }
  }
}

// The words of a language, its first weekday and week numbers: the header's
// names measured to fit, right to left every text measured to align it.
void DrawPageInLanguage(benchmark::State& state, const char* locale) {
  ImageCanvas canvas(kPageWidth, kPageHeight);
  const MonthPage page{
      2008, 2, {FirstWeekdayOf(locale), WeekNumbering::kIso, PageTextsOf(locale, false)}};
  for (auto _ : state) {
    DrawMonth(page, canvas);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}

void PageTextsOfLocale(benchmark::State& state, const char* locale) {
  for (auto _ : state) benchmark::DoNotOptimize(PageTextsOf(locale, false));
}

// 2027's sheet: twelve small months, 365 day numbers.
YearSheet Sheet2027() {
  YearSheet sheet;
  sheet.year = 2027;
  return sheet;
}

void DrawYearSheetOn(benchmark::State& state, bool ownSize) {
  const YearSheet sheet = Sheet2027();
  const SheetSize size = ownSize ? YearSheetPictureSize(sheet) : SheetSize{1122, 793};
  ImageCanvas canvas(size.width, size.height);
  for (auto _ : state) {
    DrawYearSheet(sheet, canvas);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}

void YearSheetPdf(benchmark::State& state) {
  const YearSheet sheet = Sheet2027();
  const SheetLayout a4{Paper::kA4, false, true};
  for (auto _ : state) {
    const QByteArray bytes =
        EncodePdf(1, 1122, 793, a4, [&](int, Canvas& canvas) { DrawYearSheet(sheet, canvas); });
    benchmark::DoNotOptimize(bytes.constData());
  }
}

void MonthsPdf(benchmark::State& state, int months) {
  for (auto _ : state) {
    const QByteArray bytes =
        EncodePdf(months, kPageWidth, kPageHeight, SheetLayout{}, [&](int page, Canvas& canvas) {
          DrawMonth({2027, page + 1}, canvas);
        });
    benchmark::DoNotOptimize(bytes.constData());
  }
}

void DrawPageWithMiniMonths(benchmark::State& state) {
  ImageCanvas canvas(kPageWidth, kPageHeight);
  MonthPage page{2026, 2};
  page.options.miniMonths = true;
  for (auto _ : state) {
    DrawMonth(page, canvas);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}

BENCHMARK_CAPTURE(DrawPage, 2008, 2008, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawPage, 2147483647, INT32_MAX, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawPageAtScale, 1, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawPageAtScale, 2, 2.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawPageAtScale, 3.125, 3.125)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawAndEncodeBmp, 2008, 2008, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawAndEncodeBmp, 2147483647, INT32_MAX, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawAndEncodePng, 2008, 2008, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawPageInLanguage, de_DE, "de_DE")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawPageInLanguage, ar_EG, "ar_EG")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawPageInLanguage, ja_JP, "ja_JP")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PageTextsOfLocale, de_DE, "de_DE")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawYearSheetOn, picture, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawYearSheetOn, a4, false)->Unit(benchmark::kMicrosecond);
BENCHMARK(YearSheetPdf)->Name("YearSheetPdf/a4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MonthsPdf, 2, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawPageWithMiniMonths)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SaveYear, SaveFileEach, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SaveYear, SaveFilesOnce, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
