# file 4909 of QVXAgent
 user 83108
port rollback pool timeout socket user host session window module level socket host module 53729
session access schema interval field host trace batch field cache cache trace 84617
session gauge user queue metric channel status socket handler table table pool stream 19816
interval client gauge rollback window thread 72290
socket response request metric debug handler 52095
batch response buffer patch table timeout index response record session debug 21393
warning field host request record config user client commit patch server field cache report 4686
config update value timeout response value 45130
batch window role query interval config port debug