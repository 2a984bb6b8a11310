# file 15094 of QVXAgent
ord module commit batch thread schema 24583
record channel warning queue report index warning server pool socket schema counter role channel 55
patch response user gauge report 25888
retry patch response channel agent warning retry channel timeout patch report update 53902
agent cache rollback value client status 31054
value service debug interval response client 91047
handler port pool report response record status batch error 27521
request audit timeout pool token service handler commit client level value port commit 40528
error client token token report host port queue level user 55129
report host token audit status error report role status session handler 21208
agent request pool response service 10966
port request update role retry 48287
port debug thread audit buffer session 41959
handler commit window trace batch request index config role client batch token 24640
handler retry thread gauge query error warning host config query index update 5447
config session warning status user index agent tim