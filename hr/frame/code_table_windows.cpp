#include "hr/frame/code_table_windows.h"

namespace firm::hr {
namespace {

// The employee file names the codes of the master tables. The history of attendance entries and rewards, which
// names the categories, is not looked into: there it would cost a read of every year kept.
const QString employeeFile = "员工管理";

} // namespace

Fmbm::Fmbm(Client& hrClient) : CodeTableEditor(hrClient, "Fmbm", "部门档案", Select("tbm")) {
    identifyByCode("bmid", "bmname");
    keepKeysNamedBy({{"tzg", "bmid", employeeFile}});
    saveCaption = "更新";
    Grid* cells = editableGrid("DataGrid1", captionedByName({"bmid", "bmname", "bmmc_e"}));
    cells->mouseClicked.add([this] { modify(); });
    layOutBeside(cells);
}

Fmjob::Fmjob(Client& hrClient) : CodeTableEditor(hrClient, "Fmjob", "职务分类", Select("tjob")) {
    identifyByCode("jobid", "jobname");
    keepKeysNamedBy({{"tzg", "jobid", employeeFile}});
    saveCaption = "更新";
    layOutBeside(editableGrid("DataGrid1", captionedByName({"jobid", "jobname"})));
}

Fmstudy::Fmstudy(Client& hrClient) : CodeTableEditor(hrClient, "Fmstudy", "学历设定", Select("tstudy")) {
    identifyByCode("studyid", "studyname");
    keepKeysNamedBy({{"tzg", "studyid", employeeFile}});
    saveCaption = "更新";
    Grid* cells = editableGrid("DataGrid1", captionedByName({"studyid", "studyname"}));
    cells->mouseClicked.add([this] { modify(); });
    layOutBeside(cells);
}

Fmbanl::Fmbanl(Client& hrClient) : CodeTableEditor(hrClient, "Fmbanl", "班别分类", Select("tbanl")) {
    identifyByCode("banlid", "banlname");
    keepKeysNamedBy({{"tzg", "banlid", employeeFile}, {"banstype", "banlid", "工作时间设定"}});
    layOutBeside(editableGrid("DG1", {{"banlid", "分类编号"}, {"banlname", "名称"}, {"beizu", "备注"}}));
}

Fmkbset::Fmkbset(Client& hrClient) : CodeTableEditor(hrClient, "Fmkbset", "考勤类别", Select("kbset")) {
    identifyByCode("kqlid", "kqlname");
    saveCaption = "更新";
    layOutBeside(editableGrid("DataGrid1", captionedByName({"kqlid", "kqlname", "dj"})));
}

Formjcset::Formjcset(Client& hrClient) : CodeTableEditor(hrClient, "Formjcset", "奖惩分类设定", Select("jcset")) {
    identifyByCode("jcid", "jcname");
    layOutBeside(editableGrid("DG1", {{"jcid", "编号"}, {"jcname", "名称"}}));
}

} // namespace firm::hr
