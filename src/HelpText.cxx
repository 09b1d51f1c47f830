// The help document: HTML shown in the toolkit's help dialog.
#include "HelpText.h"

const char* const kHelpText = R"HTML(<html>
<head><title>Sudoku Help</title></head>
<body bgcolor="#ffffff">
<h2>About the Game</h2>
<p>TODO</p>
</body>
</html>
)HTML";
