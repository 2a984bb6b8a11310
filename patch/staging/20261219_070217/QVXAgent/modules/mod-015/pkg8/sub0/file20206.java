# file 20206 of QVXAgent
onfig socket index trace timeout gauge table update server 63452
audit record handler update field thread level status response status warning patch trace user 70120
audit response host socket debug token counter record buffer commit stream 5725
service level user field client gauge agent interval buffer debug query status module config 89768
channel session record field pool 75836
level handler level record query response query update client schema field socket commit rollback 86637
channel module report status 13303
role socket server trace session stream trace port metric window value window 47559
batch table commit pool batch level channel token update user gauge module user value 53370
pool query role buffer error queue report service value user response gaug