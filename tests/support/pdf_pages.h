// Turns a printed PDF back into pictures, one per page, for pixel checks.
#pragma once

#include <QImage>
#include <filesystem>
#include <vector>

// Renders every page of `pdf` with pdftoppm at `dpi` dots per inch; at 96 one
// pixel stands for one window pixel. Adds a test failure, with pdftoppm's message,
// and returns no pages when the file cannot be rendered.
std::vector<QImage> RenderPdfPages(const std::filesystem::path& pdf, int dpi = 96);
