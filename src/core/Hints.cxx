// The unique-hint search: a survey of every row, column and box, then the marking pass.
#include "core/Hints.h"

namespace core {

// Two passes: the first enters each cell into the tables of its row, column and box, the second
// turns the positions left there into marks. The survey has to be finished before marking, because
// a later cell of a unit can still turn a position into -2.
void findUniqueHints(const Grid& values, const HintMask (&hints)[N][N], UniqueSurvey& survey,
                     int (&marks)[N][N]) {
  for (int u = 0; u < N; ++u)
    for (int v = 0; v < 10; ++v) survey.row[u][v] = survey.col[u][v] = survey.box[u][v] = -1;
  for (signed char& s : survey.single) s = -1;
  for (auto& line : marks)
    for (int& m : line) m = 0;

  for (int u = 0; u < N; ++u) {
    for (int p = 0; p < N; ++p) {
      surveyCell(values[u][p], hints[u][p], survey.row[u], p, survey.single[u * N + p]);
      surveyCell(values[p][u], hints[p][u], survey.col[u], p, survey.single[p * N + u]);
      const int br = boxCellRow(u, p), bc = boxCellCol(u, p);
      surveyCell(values[br][bc], hints[br][bc], survey.box[u], p, survey.single[br * N + bc]);
    }
  }

  for (int u = 0; u < N; ++u) {
    for (int v = 1; v <= N; ++v) {
      if (survey.row[u][v] >= 0) marks[u][survey.row[u][v]] = v;
      if (survey.col[u][v] >= 0) marks[survey.col[u][v]][u] = v;
      if (survey.box[u][v] >= 0) {
        const int p = survey.box[u][v];
        marks[boxCellRow(u, p)][boxCellCol(u, p)] = v;
      }
      // With u = 2 and v = 5 this is entry 22, the cell in row 2, column 4.
      const signed char single = survey.single[u * N + v - 1];
      if (single > 0) marks[u][v - 1] = single;
    }
  }
}

}  // namespace core
