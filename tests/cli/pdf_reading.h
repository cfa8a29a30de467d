// Reading a PDF back as its reader would: poppler's pdfinfo and pdftotext, and the checks the PDF
// tests of qel sheet and qel party share.
#pragma once

#include <filesystem>
#include <string>

namespace qel::cli::test_pdf {

// What a poppler tool prints for the file; the test fails when the tool is missing or refuses it.
// The tool may carry options ("pdftotext -layout").
std::string Poppler(const std::string& tool, const std::filesystem::path& pdf);

// The value of one "Field:" line of pdfinfo's output, or empty.
std::string InfoField(const std::string& info, const std::string& field);

// Runs of blanks, tabs and line ends as one blank, without blanks at either end.
std::string Squeezed(const std::string& text);

// Every line of the plain-text sheet, as words, in the text a reader extracts from the PDF.
void ExpectEveryLineIn(const std::string& plainTextBytes, const std::string& extracted);

// pdfinfo's name of the paper this locale's sheets are laid out on: "(letter)" or "(A4)".
std::string ExpectedPageSize();

}  // namespace qel::cli::test_pdf
