#pragma once

#include <QString>
#include <set>
#include <vector>

namespace sangrix::cli {

// Which of `rutas` (paths from the current folder, below it) git ignores in
// the work tree of the current folder, asked of git itself in one process
// (git check-ignore --stdin), so that every rule git follows holds, those of
// .git/info/exclude and core.excludesFile included. Nothing when git is
// missing or the current folder is in no work tree.
std::set<QString> IgnoradosPorGit(const std::vector<QString>& rutas);

}  // namespace sangrix::cli
