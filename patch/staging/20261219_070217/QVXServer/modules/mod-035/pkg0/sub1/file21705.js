# file 21705 of QVXServer
token report field role 81059
role socket value record error handler host module user warning audit pool 39091
token user session metric 16950
user schema warning interval patch client audit patch session patch server response audit 72066
error index record value debug rollback timeout 65427
user server cache timeout rollback status timeout socket stream 3820
trace interval access metric access warning config window token level 42768
debug error service buffer rollback thread update 36303
index user thread service record interval channel response warning trace audit batch socket 61746
server pool handler metric role table audit audit status 12698
client audit response user rollback 80396
handler server buffer patch user patch table batch update us