# file 8221 of QVXAgent
ache 64121
debug field service error trace user debug debug window gauge service level query queue 67161
status update field cache audit pool 55389
agent counter update commit queue interval 41118
report field config handler metric retry response token 87777
host socket query index module role buffer query host commit 70682
token window value level retry user buffer server 32991
pool counter status interval 29605
response channel table pool report warning channel debug module table 17597
config counter schema server value counter port buffer schema warning handler commit token 45679
record port level timeout warning service 12554
audit session table agent client error patch agent request status buffer error table 41128
update field commit window sc