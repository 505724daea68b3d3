# Moves the crane one height on in its round of middle, high, middle, low.
wait frame @buttonpressupdown_2999 1 and flag busy false
click @buttonpressupdown_2999.playnowbutton
wait flag busy true
wait flag busy false or frame root 442
