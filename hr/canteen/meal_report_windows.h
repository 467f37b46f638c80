#pragma once

#include "hr/frame/report_window.h"

namespace firm::hr {

// 员工就餐月明细报表: each employee's meals of a month.
class Formftrp : public DepartmentReportWindow {
public:
    explicit Formftrp(Client& hrClient);

    void load() override { listed.open(staging.rows()); }

private:
    void loadOneDepartment();
    void loadAll();
    void loadMeals(const std::optional<QString>& department);
};

// The two reports with a row per department and a total row.
class DepartmentTotalsWindow : public ReportWindow {
public:
    void load() override { listed.open(Select(staging.table)); }

protected:
    using ReportWindow::ReportWindow;

    // The month box, followed by any further choice.
    void layOut(const std::vector<Item>& choices, const QString& fillCaption, GridColumns columns);
    Month chosenMonth() const;

    virtual void fill() = 0;

    TextBox* const Textmonth = numberBox("Textmonth", 4);
};

// 部门就餐汇总: the meals eaten in one canteen.
class Formbmftc : public DepartmentTotalsWindow {
public:
    explicit Formbmftc(Client& hrClient);

    void load() override;

private:
    void fill() override;

    ComboBox* DCb1 = comboBox("DCb1");
};

// 扣款部门汇总: the meals charged in all canteens.
class Formbmftk : public DepartmentTotalsWindow {
public:
    explicit Formbmftk(Client& hrClient);

private:
    void fill() override;
};

} // namespace firm::hr
