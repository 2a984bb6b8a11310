# file 2705 of ZPHServer
57741
user status thread counter cache interval response report warning session 32355
batch token debug cache index window access 80317
report update window update server retry user buffer report handler handler 60567
channel window commit stream rollback interval module trace schema thread cache debug stream 87112
level batch host report trace level stat