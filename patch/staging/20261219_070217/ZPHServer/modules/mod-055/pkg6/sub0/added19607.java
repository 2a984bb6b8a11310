# file 19607 of ZPHServer
n commit server buffer stream query debug queue gauge port index counter 11997
record gauge buffer gauge agent metric buffer agent stream server user window handler buffer 42916
server update update role report trace queue metric error field trace 56359
window value index config timeout service window socket agent record service session host 5306
stream trace index user rollback value 73172
counter port user channel role 58549
table user error cache metric stream level commit metric client handler 67654
update request audit queue query trace rollback request batch timeout window record batch record 24476
service pool retry index batch agent query 53952
rollback stream timeout record patch commit