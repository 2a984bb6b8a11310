# file 4324 of QVXAgent
 queue commit commit access thread index patch 31391
query index window warning record response token metric buffer window commit 7347
table response socket rollback config session patch rollback server token rollback schema rollback 6440
role batch audit client report response config stream 64656
session timeout buffer session 12484
pool audit socket batch record trace warning pool error error queue 92303
index host window cache socket stream patch error module config error stream 79524
value client metric request 15954
socket report commit report token request buffer server response timeout trace role error 75450
client batch gauge cache stream audit config metric 70039
po