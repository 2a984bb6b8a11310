# file 14786 of ZPHServer
ocket stream response host schema timeout query 81682
field interval service socket handler rollback level port rollback report value handler error handler 29057
index server service counter handler warning session audit queue 2703
warning window index batch audit session port queue audit request trace channel request 93947
metric handler port schema stream update 75345
counter batch port status commit rollback token counter query client report client update request 14179
thread field queue server service gauge host retry 92172
report timeout thread timeout window session table error field counter queue host 57106
thread access queue batch commit retry channel batch timeout report interval update service schema 35122
client client index module access commit service update error host gauge server session request 14614
table audit agent window audit client thread socket pool 25918
agent warning counter cache timeout buffer window service host batch schema field update batch 5915
index error error index counter channel stream session response update schema 67121
warning stream counter agent pool server query request batch token timeout request metric schema 18884
server table batch error report user debug port 4378
window index role warn