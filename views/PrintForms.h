// The print forms of the result views: their report layouts and the rows they print.
#pragma once

#include "widgets/ReportRenderer.h"
#include "views/ViewQueries.h"

class QWidget;

namespace zur::views {

// A print form: a caption, a layout and its rows; shown in the print preview or written as
// PDF by the band renderer.
struct PrintForm {
    QString caption;
    report::Layout layout;
    report::Dataset data;
    void preview(QWidget* parent) const { report::preview(parent, caption, layout, data); }
    int writePdf(const QString& path) const { return report::writePdf(path, caption, layout, data); }
};

// "법인세 변환 오류사항 조회": every error row, one return per page.
PrintForm TfmErrView_rept(const std::vector<ErrorPrintRow>& rows);
// "법인세 변환 오류사항 조회(사업자)": the error rows of one return.
PrintForm TfmErrViewOne_rept(const std::vector<ErrorPrintRow>& rows);
// "법인세 변환 정상자료 조회": the correct returns of the range, amounts by mode.
PrintForm TfmFineView_rept(const std::vector<FineRow>& rows, int mode);
// The detail of one return with its attached forms two to a line, amounts by mode.
PrintForm TfmSearchView_rept(const ReturnDetail& detail, const std::vector<AttachedForm>& forms, int mode);

}  // namespace zur::views
