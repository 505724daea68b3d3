# Presses the move button and gives the arm time to arrive.
click @arrowbuttonmovie_4316.playnowbutton
tick 40
