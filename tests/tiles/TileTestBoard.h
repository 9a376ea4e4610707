#pragma once

#include <vector>

#include "board/GridManager.h"
#include "board/HexLayout.h"
#include "content/LevelBoard.h"
#include "content/LevelScene.h"
#include "core/TemplateRef.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace quillmere::testing {

// Boards for the tile tests, drawn line by line (rows on a pointy-topped
// board, columns on a flat-topped one) with cells one unit apart, built into
// a live scene the way level scenes are.
class TileTestBoard {
public:
    // Lines of the given lengths; each line starts next to the previous line's
    // first cell, on the side given by `startsAfter` (true: to the right of it
    // on a pointy board, below it on a flat one).
    static LevelBoard Lines(const std::vector<int>& lengths, const std::vector<bool>& startsAfter, bool flat = false) {
        LevelBoard board;
        board.flatCoords = flat;
        HexLayout layout{flat, 1.0f};
        Coordinates first{0, 0, 0};
        for (std::size_t line = 0; line < lengths.size(); ++line) {
            bool after = line < startsAfter.size() && startsAfter[line];
            if (line > 0) {
                if (flat)
                    first = after ? Coordinates{first.X + 1, first.Y - 1, first.Z}
                                  : Coordinates{first.X + 1, first.Y, first.Z - 1};
                else
                    first = after ? Coordinates{first.X + 1, first.Y, first.Z - 1}
                                  : Coordinates{first.X, first.Y + 1, first.Z - 1};
            }
            for (int i = 0; i < lengths[line]; ++i) {
                Coordinates at = flat ? Coordinates{first.X, first.Y + i, first.Z - i}
                                      : Coordinates{first.X + i, first.Y - i, first.Z};
                BoardCell cell;
                cell.coords = at;
                cell.position = layout.ToWorld(at);
                cell.line = static_cast<int>(line);
                cell.column = i;
                board.cells.push_back(cell);
            }
        }
        return board;
    }

    // Rows of equal length, alternating their start side: a roughly square board.
    static LevelBoard Square(int rows, int length, bool flat = false) {
        std::vector<bool> after;
        for (int r = 0; r < rows; ++r) after.push_back(r % 2 == 1);
        return Lines(std::vector<int>(static_cast<std::size_t>(rows), length), after, flat);
    }

    // A board of 1 to `maxLines` lines of 1 to `maxLength` cells, some of them
    // obstacles and some holding one of the given hex types.
    static LevelBoard Random(engine::Random& random, const std::vector<const HexagonData*>& types, int maxLines = 7,
                             int maxLength = 8) {
        bool flat = random.Range(0, 2) == 1;
        std::vector<int> lengths;
        std::vector<bool> after;
        int lines = random.Range(1, maxLines + 1);
        for (int i = 0; i < lines; ++i) {
            lengths.push_back(random.Range(1, maxLength + 1));
            after.push_back(random.Range(0, 2) == 1);
        }
        LevelBoard board = Lines(lengths, after, flat);
        for (BoardCell& cell : board.cells) {
            int roll = random.Range(0, 10);
            if (roll == 0)
                cell.isObstacle = true;
            else if (roll <= 3 && !types.empty())
                cell.startingHex = types[static_cast<std::size_t>(random.Range(0, static_cast<int>(types.size())))];
        }
        return board;
    }

    // Builds the board in the runtime and plays it past its set-up.
    static GridManager& Build(engine::Runtime& runtime, const LevelBoard& board, const TemplateRef& hexPiece = {}) {
        LevelScene::BuildBoard(runtime, board, hexPiece);
        runtime.StepUntil([] { return GridManager::Instance() && GridManager::Instance()->IsSetUp(); }, 30);
        return *GridManager::Instance();
    }
};

} // namespace quillmere::testing
