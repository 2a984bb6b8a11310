# file 10942 of QVXAgent
e audit 49906
service error user thread 64889
report buffer pool user cache session commit service schema 27364
counter queue update level host client retry field 69056
retry queue value window report status request update request window client gauge 42078
field patch stream agent error access retry field 15614
queue counter trace pool access metric window value level value host service 35092
audit error access config user counter handler rollback metric query role config config user 81583
handler index table request channel batch query 21158
c