# file 18171 of QVXServer
ion error gauge field gauge value channel 48876
retry interval trace thread session config debug thread retry 90502
config config counter thread host window module buffer 98683
table session timeout cache status commit session field 9785
service client cache commit patch commit client metric update 36586
request window status socket 54558
status rollback port schema gauge report handler 66042
window error batch trace batch token retry window status role role channel handler 42486
debug warning field port patch module module access warning record debug index 48794
response config gauge timeout request response window buffer handler 54734
request rollback token window record report debug 40870
update port interval value buffer port 95054
batch counter schema user port audit index port retry service window 69903
interval handler config channel report response port audit value commit value 72213
channel session channel report update retry patch 2041
metric report access request warning window session schema timeout metric 98259
level pool commit update cache 99676
field metric token thread retry thread query batch service 24282
session stream timeout warning warning batch 80025
response audit retry metric audit client response warning 36945