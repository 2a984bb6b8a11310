# file 5189 of ZPHServer
e status warning socket level retry access 49078
access channel window thread channel agent schema retry module role handler 40644
debug field window service batch batch client 20423
patch channel port config debug buffer interval stream host 84393
response handler patch buffer socket token host timeout interval rollback buffer report response 86958
patch update metric warning server stream buffer batch 56963
handler channel table pool cache trace field token commit commit 81089
response level report agent retry patch queue response role commit request config 23873
handler commit query table queue access config index record server trace 98577
error request retry retry 43051
config schema rollback thread session 12297
stream query client record role port 65208
error commit debug stream index batch level warning thread buffer query 77907
batch schema value module query value agent field agent pool counter handler 46574
report client config retry user session retry status index audit request trace host 58355
access session timeout client value buffer update service service service 37774
query trace batch queue client 60902
session debug schema trace c