// The print of the error list: A4 landscape, the title and the page number on every page, the
// lines of the list stretching over as many pages as they need.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace stock {

class TfrmPrtErr {
public:
    // The lines of the error list to print (its text with "\r\n" between lines).
    void UDP_SetLines(const std::string& ErrorList);
    const QStringList& lines() const { return lines_; }

    // Shows the print preview, from which the person prints.
    void UDP_Preview(QWidget* parent) const;
    // Writes the report as PDF; the number of pages, 0 when the file could not be written.
    int UDF_WritePdf(const QString& path) const;

private:
    QStringList lines_;
};

}  // namespace stock
