#pragma once

#include <QString>
#include <vector>

// One toolbar entry as the button list describes it.
struct ButtonSpec
{
    int style = 0;
    QString name;
    int image = 0; // 0 = none, else the number of the picture the button uses
    bool styleKnown = true;
    double width = 0; // placeholders only, in twips
};

// Reads a button list ("0New,3,5Save,...") the way the toolbar is built from it:
// one entry per pass, each picture-bearing entry taking the next picture, until
// as many pictures are used as there are. A list that runs out first goes on
// with empty entries; entries past the last picture are never read.
std::vector<ButtonSpec> parseButtonList(const QString &list, int imageCount);
