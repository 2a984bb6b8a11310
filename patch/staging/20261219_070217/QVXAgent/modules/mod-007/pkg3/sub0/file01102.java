# file 1102 of QVXAgent
rval service index stream socket port thread pool role session 14234
channel access status update session patch module session report 7397
interval patch response patch index client metric index audit 4811
window batch channel index metric commit commit session cache index batch warning client 77562
config counter index service port server server commit retry 5371
cache schema server server field update 95366
buffer rollback record host session audit client host retry schema value 57579
pool handler interval module batch 60704
client counter report index token query service cache module 95250
update window access access trace channel error server record record query 1515
server counter user batch report record token patch channel query request service metric 98090
pool level role counter token update retry timeout index queue counter session service trace 38115
commit commit value pool session user warni