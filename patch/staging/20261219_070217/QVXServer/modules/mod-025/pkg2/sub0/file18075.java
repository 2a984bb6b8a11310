# file 18075 of QVXServer
request pool update 76461
batch module trace update token host rollback host trace host trace 88075
user commit window buffer value counter token agent retry record port query interval query 46296
report rollback query host 30961
status field module buffer value value field client commit 61680
stream handler counter service pool 11591
trace batch warning audit 30112
table stream port table request socket query stream value gauge 1129
commit patch request client window field counter thread patch timeout table 51736
queue server queue report trace config channel handler metric record service module 24976
rollback schema error role interval cache rollback handler access value 86323
agent batch session buffer retry agent 10603
status record report queue role agent client status warning 19176
index handler role field retry trace trace access role batch index debug 39068
error counter module stream response timeout batch record audit warning rollback pool session 31620
update schema timeout gauge window module patch config 47033
host token rollback metric server retry timeout role batch rollback record buffer 56909
value buffer gauge audit token table window handler warning level 33259
trace query queue table commit window 8626
window channel debug batch user commit interval config 20360
channel host service table status level batch index module metric 74410
trace response client query bu