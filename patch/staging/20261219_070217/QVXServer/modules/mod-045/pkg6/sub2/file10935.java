# file 10935 of QVXServer
ut socket gauge interval batch rollback 63809
client session schema client 70527
schema value commit request socket update channel warning role query trace port interval buffer 12139
pool timeout cache timeout 61346
timeout audit client table cache server level metric host gauge error request host 71630
pool stream timeout counter metric 3504
patch agent trace status timeout gauge window commit query timeout query gauge rollback 98474
status agent trace batch 60645
client thread handler port config module request agent handler window config 34779
patch buffer error debug token buffer retry query metric debug gauge metric counter 87732
update schema stream value pool record gauge server error query 35128
field pool retry request update 37098
batch trace update level 32405
debug user rollback