#include "pdf_reading.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cstdio>
#include <sstream>

#include "print/page_setup.h"
#include "rules/code_page.h"

namespace qel::cli::test_pdf {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& path) {
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

// What a poppler tool prints for the file; the test fails when the tool is missing or refuses it.
std::string Poppler(const std::string& tool, const fs::path& pdf) {
    const std::string command =
        tool + " " + Quoted(pdf.string()) + (tool.rfind("pdftotext", 0) == 0 ? " -" : "") + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    if (pipe == nullptr)
        return "";
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << command << " (poppler-utils installed?)\n" << output;
    return output;
}

std::string InfoField(const std::string& info, const std::string& field) {
    std::istringstream in(info);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0)
            return line.substr(line.find_first_not_of(' ', field.size() + 1));
    return "";
}

// Runs of blanks, tabs and line ends as one blank, without blanks at either end.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Every line of the plain-text sheet, as words, in the text a reader extracts from the PDF.
void ExpectEveryLineIn(const std::string& plainTextBytes, const std::string& extracted) {
    const std::string page = Squeezed(extracted);
    std::istringstream lines(DecodeWindows1252(plainTextBytes));
    int checked = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string words = Squeezed(line);
        if (words.empty())
            continue;
        ++checked;
        EXPECT_NE(page.find(words), std::string::npos) << "missing from the PDF: " << words << "\nPDF text: " << page;
    }
    EXPECT_GT(checked, 10);
}

std::string ExpectedPageSize() {
    return print::SheetPageSize(QLocale().measurementSystem()) == QPageSize::Letter ? "(letter)" : "(A4)";
}

}  // namespace qel::cli::test_pdf
