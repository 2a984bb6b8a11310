# file 17694 of QVXServer
713
client cache patch user window response socket audit index timeout status 65484
thread report cache level query report host host record access session rollback level 90058
client channel batch server interval warning 74641
debug update module timeout access status thread 47480
patch socket trace buffer 96721
table gauge user schema host stream status token cache gauge 52117
handler token session access field value interval 82773
socket retry access role 42642
thread session rollback window 98032
rollback update query metric retry response retry metric table cache 64121
debug field service error trace user debug debug window gauge service level query queue 67161
status update field cache audit pool 55389
agent counter update commit queue interval 41118
report field config handler metric retry response token 87777
host socket query index module role buffer query host commit 70682
token window value level retry user buffer server 32991
pool counter sta